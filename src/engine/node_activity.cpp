// A node's life in the running scene: entering and leaving, schedules, actions and listeners.
#include "engine/actions/action_runner.h"
#include "engine/node.h"
#include "runtime/scheduler.h"
#include "runtime/singleton.h"

namespace engine {

using runtime::Scheduler;
using runtime::Singleton;

// The notices may add and remove nodes, so each walk goes over a copy and skips the children that have left.

void Node::enter() {
    // Set before onEnter, so a child added by that notice is entered at once by addChild; the walk
    // below then finds it running and passes over it.
    if (std::exchange(_running, true)) return;
    syncSchedules();
    onEnter();
    for (Node* child : std::vector(_children)) {
        // A notice may have taken this node out of the scene, after which no further child may
        // enter.
        if (_running && child->_parent == this) child->enter();
    }
}

void Node::finishEntering() {
    // Needs enter to have come first, and takes effect once per stay; exit clears the flag for the
    // next one.
    if (!_running || std::exchange(_finishedEntering, true)) return;
    onEnterTransitionDidFinish();
    for (Node* child : std::vector(_children)) {
        if (child->_parent == this) child->finishEntering();
    }
}

// Undoes enter in the reverse order: schedules pause first, then the children leave, and onExit
// comes last, when the subtree has stopped running.
void Node::exit() {
    if (!std::exchange(_running, false)) return;
    _finishedEntering = false;
    syncSchedules();
    for (Node* child : std::vector(_children)) {
        if (child->_parent == this) child->exit();
    }
    onExit();
}

void Node::cleanup() {
    stopOwnActivity();
    for (Node* child : std::vector(_children)) child->cleanup();
}

void Node::stopOwnActivity() {
    stopAllActions();
    if (Scheduler* scheduler = Singleton<Scheduler>::peek(); scheduler && std::exchange(_hasSchedules, false)) {
        scheduler->unscheduleAll(this);
    }
    // The list is emptied before the listeners are detached. One that is still referenced
    // elsewhere lives on with a null node and no longer counts as listening.
    for (Listener* listener : std::exchange(_listeners, {})) listener->_node = nullptr;
}

void Node::pause() {
    _paused = true;
    syncSchedules();
}

void Node::resume() {
    _paused = false;
    syncSchedules();
}

// Must follow each change of _running or _paused, as the scheduler keeps its own paused state. A
// node paused before it enters stays paused there, because both conditions have to hold.
void Node::syncSchedules() {
    if (Scheduler* scheduler = Singleton<Scheduler>::peek(); scheduler && _hasSchedules) {
        scheduler->setPaused(this, !isLive());
    }
}

void Node::update(float) {}

void Node::scheduleUpdate() {
    // Stays set until stopOwnActivity, even after an unschedule, so it means that the scheduler
    // may know this node. Without it syncSchedules would not wake a schedule made before the node
    // entered.
    _hasSchedules = true;
    const auto step = [this](float seconds) { update(seconds); };
    Scheduler::getInstance().scheduleUpdate(this, step, !isLive());
}

void Node::unscheduleUpdate() {
    if (Scheduler* scheduler = Singleton<Scheduler>::peek()) scheduler->unscheduleUpdate(this);
}

void Node::scheduleOnce(std::string key, float delay, std::function<void()> callback) {
    _hasSchedules = true;
    auto fire = [callback = std::move(callback)](float) { callback(); };
    Scheduler::getInstance().scheduleOnce(this, std::move(key), delay, std::move(fire), !isLive());
}

void Node::unschedule(std::string_view key) {
    if (Scheduler* scheduler = Singleton<Scheduler>::peek()) scheduler->unschedule(this, key);
}

bool Node::isScheduled(std::string_view key) const {
    return Scheduler::getInstance().isScheduled(this, key);
}

ActionId Node::runAction(Action action) {
    return ActionRunner::getInstance().run(*this, std::move(action));
}

void Node::stopAction(ActionId id) {
    if (ActionRunner* runner = Singleton<ActionRunner>::peek()) runner->stop(*this, id);
}

void Node::stopAllActions() {
    if (ActionRunner* runner = Singleton<ActionRunner>::peek()) runner->stopAll(*this);
}

void Node::addListener(Listener* listener) {
    listener->_node = this;
    _listeners.emplace_back(listener);
}

void Node::removeListener(Listener* listener) {
    if (!listener || listener->_node != this) return;
    // Keeps the listener alive through the erase, which compares against its pointer while it
    // drops the list's reference.
    const RefPtr<Listener> leaving = listener;
    listener->_node = nullptr;
    std::erase(_listeners, listener);
}

void Listener::remove() {
    if (_node) _node->removeListener(this);
}

bool Listener::isListening() const {
    return _node && _node->isLive();
}

}  // namespace engine
