// Carries the events of a level, and holds them back while an animation plays.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "board/events/event_data.h"

namespace game {

/// One count of a dispatcher's lock. Copies share that count, so a callback can capture it. The count is given back
/// exactly once: by the first release() on any copy, or else when the last copy dies. It may outlive the dispatcher.
class DispatcherLock {
public:
    /// Holds nothing.
    DispatcherLock() = default;

    void release() const;
    bool isHeld() const;

private:
    friend class EventDispatcher;
    struct Count;

    std::shared_ptr<Count> _count;
};

/// The lock is a gate for animations, not for threads. The turn state machine waits on it too.
class EventDispatcher {
public:
    using Subscriber = std::function<void(const EventData&)>;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    /// Subscribers hear each event in the order they subscribed.
    void subscribe(Subscriber subscriber);
    /// Removes every subscriber.
    void clear();

    /// Delivers the event before it returns, also from within another delivery; queues it while locked.
    void push(EventData event);
    /// Opens the gate if no lock is held, then delivers queued events until a subscriber locks again.
    void update();

    /// lock(), with the matching unlock() in the result.
    [[nodiscard]] DispatcherLock hold();
    void lock();
    void unlock();
    /// Stays true after the last unlock, until the next update().
    bool isLock() const { return _locked; }

private:
    using Subscribers = std::vector<Subscriber>;

    void deliver(const EventData& event) const;

    /// Replaced, never changed, so that a delivery keeps the list it began with.
    std::shared_ptr<const Subscribers> _subscribers = std::make_shared<Subscribers>();
    std::deque<EventData> _queue;
    std::shared_ptr<int> _lockCount = std::make_shared<int>(0);  ///< Shared with the locks handed out.
    bool _locked = false;
};

}  // namespace game
