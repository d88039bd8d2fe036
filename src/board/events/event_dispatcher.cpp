/*
 * Passes events straight to the subscribers, or queues them while the gate is shut. Taking a lock
 * shuts the gate at once, but giving back the last one only lowers the shared count; the next
 * update() reopens the gate and drains the queue.
 */
#include "board/events/event_dispatcher.h"

namespace game {
namespace {

void lower(int& lockCount) {
    if (lockCount > 0) {
        --lockCount;
    }
}

}  // namespace

struct DispatcherLock::Count {
    ~Count() { release(); }

    void release() {
        if (lockCount) {
            lower(*lockCount);
            // Dropping the pointer makes a second release, from another copy or the destructor, do
            // nothing.
            lockCount.reset();
        }
    }

    std::shared_ptr<int> lockCount;
};

void DispatcherLock::release() const {
    if (_count) {
        _count->release();
    }
}

bool DispatcherLock::isHeld() const {
    return _count && _count->lockCount;
}

void EventDispatcher::subscribe(Subscriber subscriber) {
    auto subscribers = std::make_shared<Subscribers>(*_subscribers);
    subscribers->push_back(std::move(subscriber));
    _subscribers = std::move(subscribers);
}

void EventDispatcher::clear() {
    _subscribers = std::make_shared<Subscribers>();
}

void EventDispatcher::push(EventData event) {
    if (_locked) {
        _queue.push_back(std::move(event));
    } else {
        // A push made by a subscriber during update() comes through here, ahead of the events
        // still queued.
        deliver(event);
    }
}

void EventDispatcher::update() {
    _locked = *_lockCount > 0;
    while (!_locked && !_queue.empty()) {
        const EventData event = std::move(_queue.front());
        _queue.pop_front();
        deliver(event);
    }
}

DispatcherLock EventDispatcher::hold() {
    lock();
    DispatcherLock held;
    held._count = std::make_shared<DispatcherLock::Count>();
    held._count->lockCount = _lockCount;
    return held;
}

void EventDispatcher::lock() {
    _locked = true;
    ++*_lockCount;
}

void EventDispatcher::unlock() {
    lower(*_lockCount);
}

void EventDispatcher::deliver(const EventData& event) const {
    // Holds the list alive if a subscriber calls subscribe() or clear() during the loop.
    const auto subscribers = _subscribers;
    for (const Subscriber& subscriber : *subscribers) {
        subscriber(event);
    }
}

}  // namespace game
