/*
 * Routes touches, keys and acceleration samples to the listeners of the running scene, topmost
 * first. A touch is settled when it begins: offer() finds the listeners that claim it, and if none
 * swallows it, the multi-touch listeners watch it too. That choice is stored as a Gesture under
 * the finger's number, and later moves and the end go to the same listeners.
 */
#include "engine/input/input.h"

#include "engine/director.h"
#include "runtime/singleton.h"

namespace engine {
namespace {

/// Asked before every single call, since the call before may have removed the listener or asked for another scene.
bool mayHear(const Listener& listener) {
    return listener.isListening() && !Director::getInstance().isChangingScene();
}

/// Calls a copy, so that a callback may replace itself.
template <class Callback, class Event>
void notify(const Listener& listener, Callback callback, const Event& event) {
    if (callback && mayHear(listener)) callback(event);
}

// Every ancestor has to admit the point as well, so a parent can shut out touches on its children.
bool isReachable(const Node* node, Vec2 location) {
    for (; node; node = node->getParent()) {
        if (!node->admitsTouchAt(location)) return false;
    }
    return true;
}

void moveTouch(Touch& touch, Vec2 location) {
    touch.previousLocation = std::exchange(touch.location, location);
}

}  // namespace

Input& Input::getInstance() {
    return runtime::Singleton<Input>::get();
}

template <class L>
std::vector<RefPtr<L>> Input::listeners() {
    // Holding references keeps the listeners alive even if a callback removes them from the tree
    // during the loop.
    std::vector<RefPtr<L>> found;
    if (Scene* scene = Director::getInstance().getRunningScene()) {
        for (Listener* listener : _order.listenersFromTop(*scene)) {
            if (auto* ofKind = dynamic_cast<L*>(listener)) found.emplace_back(ofKind);
        }
    }
    return found;
}

void Input::touchBegan(int finger, Vec2 location) {
    // A finger that begins twice has its old gesture cancelled first. The scene check follows,
    // because that callback may ask for another scene.
    touchCancelled(finger);
    if (Director::getInstance().isChangingScene()) return;

    Gesture gesture{{finger, location, location, location}, {}, {}};
    if (!offer(gesture)) gesture.watchers = listeners<MultiTouchListener>();
    for (MultiTouchListener* watcher : gesture.watchers) {
        notify(*watcher, watcher->onBegan, std::span<const Touch>(&gesture.touch, 1));
    }
    _gestures[finger] = std::move(gesture);
}

bool Input::offer(Gesture& gesture) {
    for (TouchListener* listener : listeners<TouchListener>()) {
        if (!mayHear(*listener) || !isReachable(listener->getNode(), gesture.touch.location)) continue;
        const auto claims = listener->onBegan;
        // A listener without onBegan cannot claim a touch, and so gets none of its later events.
        if (!claims || !claims(gesture.touch)) continue;
        gesture.claimants.emplace_back(listener);
        // Ends the search: listeners further down are not asked, and the caller adds no watchers.
        if (listener->swallows) return true;
    }
    return false;
}

void Input::touchMoved(int finger, Vec2 location) {
    const auto found = _gestures.find(finger);
    if (found == _gestures.end()) return;
    moveTouch(found->second.touch, location);
    // A copy, because a callback may cancel the touch.
    deliver(Gesture(found->second), &TouchListener::onMoved, &MultiTouchListener::onMoved);
}

void Input::touchEnded(int finger, Vec2 location) {
    // The gesture leaves the map before any callback runs, so a callback that cancels all touches
    // cannot reach this one again.
    if (const auto lifted = _gestures.extract(finger)) {
        moveTouch(lifted.mapped().touch, location);
        deliver(lifted.mapped(), &TouchListener::onEnded, &MultiTouchListener::onEnded);
    }
}

void Input::touchCancelled(int finger) {
    if (const auto lifted = _gestures.extract(finger)) {
        deliver(lifted.mapped(), &TouchListener::onCancelled, &MultiTouchListener::onCancelled);
    }
}

// Starts from the first entry each time, since callbacks may change the map and invalidate an
// iterator.
void Input::cancelTouches() {
    while (!_gestures.empty()) touchCancelled(_gestures.begin()->first);
}

void Input::deliver(const Gesture& gesture, ClaimantCallback toClaimant, WatcherCallback toWatcher) {
    // notify() still checks each listener, so during a scene change a gesture is removed without
    // its listeners being told.
    for (TouchListener* claimant : gesture.claimants) notify(*claimant, claimant->*toClaimant, gesture.touch);
    for (MultiTouchListener* watcher : gesture.watchers) {
        notify(*watcher, watcher->*toWatcher, std::span(&gesture.touch, 1));
    }
}

void Input::keyPressed(Key key) {
    deliverKey(key, &KeyListener::onPressed);
}

void Input::keyReleased(Key key) {
    deliverKey(key, &KeyListener::onReleased);
}

void Input::deliverKey(Key key, std::function<void(Key)> KeyListener::*callback) {
    for (KeyListener* listener : listeners<KeyListener>()) notify(*listener, listener->*callback, key);
}

void Input::accelerate(const Acceleration& sample) {
    if (!_accelerometerEnabled) return;
    for (AccelerationListener* listener : listeners<AccelerationListener>()) {
        // Checks only that the listener is listening, so unlike touches and keys, samples still
        // arrive during a scene change.
        if (const auto callback = listener->onSample; callback && listener->isListening()) callback(sample);
    }
}

}  // namespace engine
