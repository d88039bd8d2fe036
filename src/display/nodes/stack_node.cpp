/*
 * Keeps windows as the children of one node and shows the topmost, and lets such a stack outlast
 * its parent. A pushed window is merely added; the update of a later frame shows it and calls
 * onShow. For saving, fetch names the stack, saveWindows detaches and holds it, and restoreWindows
 * hands it back, in that order.
 */
#include "display/nodes/stack_node.h"

#include <algorithm>
#include <cstring>

#include "display/nodes/window_base.h"
#include "runtime/singleton.h"

namespace game {

StackNode::StackNode() {
    scheduleUpdate();
}

StackNode* StackNode::create() {
    return engine::make<StackNode>();
}

// Two windows count as the same if both library and link id match. A node that is no WindowBase
// never matches, so it can be pushed repeatedly.
bool StackNode::checkAdded(const engine::Node* window) const {
    const auto* wanted = dynamic_cast<const WindowBase*>(window);
    return wanted && std::any_of(getChildren().begin(), getChildren().end(), [wanted](const engine::Node* child) {
               const auto* open = dynamic_cast<const WindowBase*>(child);
               return open && std::strcmp(open->getLib(), wanted->getLib()) == 0 &&
                      std::strcmp(open->getLinkid(), wanted->getLinkid()) == 0;
           });
}

bool StackNode::push(engine::Node* window) {
    if (!window || checkAdded(window)) return false;
    addChild(window);
    return true;
}

void StackNode::update(float) {
    // Looks at the last child alone, so a hidden window lower down waits until those above it are
    // gone.
    if (getChildren().empty() || getChildren().back()->isVisible()) return;
    if (auto* top = dynamic_cast<EntityNode*>(getChildren().back().get())) {
        top->setVisible(true);
        top->onShow();
    }
}

void StackNode::fetch() {
    SavedWindows::getInstance().setWindowsToSave(this);
}

SavedWindows& SavedWindows::getInstance() {
    return runtime::Singleton<SavedWindows>::get();
}

void SavedWindows::setWindowsToSave(StackNode* stack) {
    _remembered = stack;
    // Naming another stack, or none, lets go of the one held so far.
    if (_kept.get() != stack) _kept.reset();
}

void SavedWindows::saveWindows() {
    // Taken hold of before the removal, which ends the parent's hold on it.
    _kept = _remembered.get();
    if (_kept) _kept->removeFromParent(engine::Cleanup::No);
}

engine::RefPtr<StackNode> SavedWindows::restoreWindows() {
    // Held here first, because the next line drops the stored pointer. A second call in a row
    // gives null.
    const engine::RefPtr<StackNode> stack = _remembered.get();
    setWindowsToSave(nullptr);
    return stack;
}

}  // namespace game
