/*
 * Grows the tree in one flat vector, where a stack of open nodes decides which parent the next
 * event hangs from.
 */
#include "board/events/event_tree.h"

#include "board/rule.h"

namespace game {

void EventTree::clear() {
    nodes.assign(1, EventNode{});
    open.assign(1, 0);
    pause = 0;
}

void EventTree::upPause() {
    pause += boardRules().pause_between_dead;
}

void EventTree::pushEvent(Type type, ObjectRef object, PowerList powers, const ConfPower* cause) {
    // The size before the push is the index that the new node will get.
    nodes[open.back()].children.push_back(static_cast<uint32_t>(nodes.size()));
    nodes.push_back({type, std::move(object), cause, std::move(powers), {}, pause});
}

void EventTree::pushStub() {
    nodes.push_back({.type = Type::Stub, .pause = pause});
}

void EventTree::startIteration() {
    upPause();
    open.push_back(static_cast<uint32_t>(nodes.size() - 1));
}

void EventTree::startIteration(Type type, ObjectRef object, PowerList powers, const ConfPower* cause) {
    pushEvent(type, std::move(object), std::move(powers), cause);
    startIteration();
}

// Needs a matching start, or the root would be popped. For a node at 0.5 with a step of 0.25,
// children start at 0.75 and closing it returns to 0.5.
void EventTree::finishIteration() {
    pause = nodes[open.back()].pause;
    open.pop_back();
}

}  // namespace game
