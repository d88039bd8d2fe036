// Calls per-frame updates and timers on the main thread, for nodes and for any other object.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace runtime {

/// A callback may schedule and unschedule anything, itself included. What is unscheduled is not called again, not even
/// later in the same frame; what is scheduled from a callback starts with the next frame.
class Scheduler {
public:
    /// Names whose callbacks they are; never dereferenced. An owner unschedules its callbacks before it dies.
    using Owner = const void*;
    /// Gets the seconds since its last call, or since it was scheduled.
    using Callback = std::function<void(float)>;

    static Scheduler& getInstance();

    /// An owner has one update. Scheduling it again keeps the first, and its place in the order.
    void scheduleUpdate(Owner owner, Callback callback, bool paused = false);
    void unscheduleUpdate(Owner owner);
    bool isUpdateScheduled(Owner owner) const;

    /// Calls every `interval` seconds, at most once a frame. Replaces the owner's timer of the same key.
    void scheduleRepeating(Owner owner, std::string key, float interval, Callback callback, bool paused = false);
    /// Calls once, after `delay` seconds. Replaces the owner's timer of the same key.
    void scheduleOnce(Owner owner, std::string key, float delay, Callback callback, bool paused = false);
    void unschedule(Owner owner, std::string_view key);
    bool isScheduled(Owner owner, std::string_view key) const;

    void unscheduleAll(Owner owner);
    /// Time stands still for the callbacks that a paused owner has now.
    void setPaused(Owner owner, bool paused);

    /// One frame: the updates in the order they were scheduled, then the timers.
    void update(float seconds);

private:
    struct Entry {
        Owner owner;
        Callback callback;
        bool paused = false;
        bool isTimer = false;
        bool repeats = true;
        std::string key;
        float interval = 0;
        float sinceCall = 0;
        float untilCall = 0;
        bool cancelled = false;
        bool executing = false;
    };

    Entry* find(Owner owner, bool isTimer, std::string_view key) const;
    void add(Entry entry);
    void addTimer(Owner owner, std::string key, float interval, bool repeats, Callback callback, bool paused);
    void cancel(Entry* entry);
    void advanceTimer(Entry& timer, float seconds);
    static void call(Entry& entry, float seconds);

    std::vector<std::unique_ptr<Entry>> _entries;  ///< In order of arrival; cancelled ones stay until the frame ends.
    std::unordered_multimap<Owner, Entry*> _live;
};

}  // namespace runtime
