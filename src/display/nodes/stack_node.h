// The window stack: its children are the open windows, and the last is on top.
#pragma once

#include "display/nodes/entity_node.h"

namespace game {

class StackNode : public EntityNode {
public:
    StackNode();
    static StackNode* create();

    /// Whether a window of the same library and link id is on the stack.
    bool checkAdded(const engine::Node* window) const;
    /// Adds the window, unless it is null or checkAdded finds its like. True if it was added.
    bool push(engine::Node* window);

    /// The oldest window of that class on the stack, or null. It may be closing.
    template <class T>
    T* find() const {
        for (engine::Node* child : getChildren()) {
            if (auto* window = dynamic_cast<T*>(child)) return window;
        }
        return nullptr;
    }

    /// Shows the top window if it is still hidden.
    void update(float seconds) override;

    /// Names this stack as the one whose windows a later scene may take over; see SavedWindows.
    void fetch();
};

/// Carries a window stack from one scene to the next.
class SavedWindows {
public:
    static SavedWindows& getInstance();

    /// Remembers the stack without keeping it alive.
    void setWindowsToSave(StackNode* stack);
    /// Keeps the remembered stack alive and takes it out of its scene, with its actions and listeners intact.
    void saveWindows();
    /// Hands over the remembered stack, or null, and forgets it.
    engine::RefPtr<StackNode> restoreWindows();

private:
    engine::WeakPtr<StackNode> _remembered;
    engine::RefPtr<StackNode> _kept;
};

}  // namespace game
