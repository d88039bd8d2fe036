// Puts a tree's nodes in the order in which they are drawn, for drawing them and for offering them input.
#pragma once

#include <vector>

#include "engine/node.h"

namespace engine {

/// Keeps its lists between calls, so that a steady frame allocates nothing.
class DrawOrder {
public:
    /// Draws the visible part of the tree, between the renderer's beginFrame and endFrame.
    void draw(Node& root, Renderer& renderer);

    /// The listeners of the tree's nodes, hidden ones included: the topmost node's first, and children's before their
    /// parent's.
    std::vector<RefPtr<Listener>> listenersFromTop(Node& root);

private:
    enum class Purpose { Drawing, Input };
    static constexpr int kNoBracket = -1;

    struct Item {
        Node* node;
        Affine toWorld;
        float globalZ;
        int bracket;  ///< The innermost one around the node.
        int arrival = 0;
    };

    /// A node that brackets its subtree. One that encloses another comes before it in the list.
    struct Bracket {
        Node* node;
        Affine toWorld;
        int outer;
    };

    using Children = std::vector<RefPtr<Node>>;

    void arrange(Node& root, Purpose purpose);
    void collect(Node& node, const Item& parent);
    void collectChild(Children::const_iterator child, Children::const_iterator end, const Item& parent);
    void sortByGlobalZ(size_t first);
    void switchBracket(int from, int to, Renderer& renderer);

    Purpose _purpose = Purpose::Drawing;
    std::vector<Item> _items;
    std::vector<Bracket> _brackets;
};

}  // namespace engine
