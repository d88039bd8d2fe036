/*
 * Flattens a node tree into a list sorted by global z, then walks it forwards to draw or backwards
 * to offer input. collect() gathers the items recursively, sorting each draw group on its own
 * before the whole list is sorted. While drawing, switchBracket() opens and closes the brackets
 * between neighbouring items, so a subtree split by the sort may be bracketed more than once.
 */
#include "engine/draw_order.h"

#include <algorithm>
#include <span>
#include <tuple>

namespace engine {

void DrawOrder::draw(Node& root, Renderer& renderer) {
    arrange(root, Purpose::Drawing);
    int open = kNoBracket;
    for (const Item& item : _items) {
        switchBracket(std::exchange(open, item.bracket), item.bracket, renderer);
        item.node->draw(renderer, item.toWorld);
    }
    switchBracket(open, kNoBracket, renderer);
}

std::vector<RefPtr<Listener>> DrawOrder::listenersFromTop(Node& root) {
    arrange(root, Purpose::Input);
    std::vector<RefPtr<Listener>> listeners;
    for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
        const auto& own = item->node->getListeners();
        listeners.insert(listeners.end(), own.begin(), own.end());
    }
    return listeners;
}

void DrawOrder::arrange(Node& root, Purpose purpose) {
    _purpose = purpose;
    _items.clear();
    _brackets.clear();
    collect(root, {nullptr, {}, 0, kNoBracket});
    sortByGlobalZ(0);
}

void DrawOrder::collect(Node& node, const Item& parent) {
    const bool drawing = _purpose == Purpose::Drawing;
    if (drawing && !node.isVisible()) return;

    // Zero means that the node takes its parent's value.
    const float globalZ = node.getGlobalZOrder() != 0 ? node.getGlobalZOrder() : parent.globalZ;
    Item item{&node, {}, node.isDrawGroup() ? 0 : globalZ, parent.bracket};
    if (drawing) item.toWorld = parent.toWorld * node.getNodeToParentTransform();
    if (drawing && node.bracketsSubtree()) {
        item.bracket = static_cast<int>(_brackets.size());
        _brackets.push_back({&node, item.toWorld, parent.bracket});
    }

    const size_t first = _items.size();
    const auto& children = node.getChildren();
    prefetchChildren(node);
    auto child = children.begin();
    const auto end = children.end();
    // Stops at the first child that is not negative, so it relies on children sorted by local z.
    // For input it is skipped: the node precedes all its children, and the reversed walk meets
    // them first.
    for (; drawing && child != end && (*child)->getLocalZOrder() < 0; ++child) collectChild(child, end, item);
    if (drawing ? node.drawsItself() : !node.getListeners().empty()) _items.push_back(item);
    for (; child != end; ++child) collectChild(child, end, item);

    if (node.isDrawGroup()) {
        sortByGlobalZ(first);
        // Inside a group at 5, members at -1, 0 and 2 are sorted by those values; then all take 5
        // and move through the outer sort as one block.
        for (Item& member : std::span(_items).subspan(first)) member.globalZ = globalZ;
    }
}

void DrawOrder::collectChild(Children::const_iterator child, Children::const_iterator end, const Item& parent) {
    // While this child's subtree is walked, the list of the next one's children comes from memory.
    if (child + 1 != end) prefetchChildList(**(child + 1));
    collect(**child, parent);
}

void DrawOrder::sortByGlobalZ(size_t first) {
    const std::span items = std::span(_items).subspan(first);
    const auto beneath = [](const Item& a, const Item& b) {
        return std::tie(a.globalZ, a.arrival) < std::tie(b.globalZ, b.arrival);
    };
    // Numbering the items keeps the sort stable without the buffer that std::stable_sort allocates.
    int arrival = 0;
    for (Item& item : items) item.arrival = arrival++;
    if (!std::is_sorted(items.begin(), items.end(), beneath)) std::sort(items.begin(), items.end(), beneath);
}

// An enclosing bracket has the lower index, so the higher one is always closed or opened on its
// own side. With 1 and 2 both inside 0, going from 1 to 2 ends 1, leaves 0 open and begins 2.
void DrawOrder::switchBracket(int from, int to, Renderer& renderer) {
    if (from > to) {
        const Bracket& left = _brackets[from];
        left.node->endSubtree(renderer, left.toWorld);
        switchBracket(left.outer, to, renderer);
    } else if (from < to) {
        const Bracket& entered = _brackets[to];
        switchBracket(from, entered.outer, renderer);
        entered.node->beginSubtree(renderer, entered.toWorld);
    }
}

}  // namespace engine
