/*
 * Owns the callbacks in _entries, in order of arrival, and indexes those not cancelled by owner in
 * _live. Lookups use the index, while a frame walks the list. Cancelling takes an entry out of the
 * index at once but leaves it in the list until update() ends, so a callback can cancel entries in
 * the middle of the walk.
 */
#include "runtime/scheduler.h"

#include <algorithm>
#include <utility>

#include "runtime/singleton.h"

namespace runtime {

Scheduler& Scheduler::getInstance() {
    return Singleton<Scheduler>::get();
}

void Scheduler::scheduleUpdate(Owner owner, Callback callback, bool paused) {
    if (!isUpdateScheduled(owner)) add({.owner = owner, .callback = std::move(callback), .paused = paused});
}

void Scheduler::unscheduleUpdate(Owner owner) {
    cancel(find(owner, false, {}));
}

bool Scheduler::isUpdateScheduled(Owner owner) const {
    return find(owner, false, {}) != nullptr;
}

void Scheduler::scheduleRepeating(Owner owner, std::string key, float interval, Callback callback, bool paused) {
    addTimer(owner, std::move(key), interval, true, std::move(callback), paused);
}

void Scheduler::scheduleOnce(Owner owner, std::string key, float delay, Callback callback, bool paused) {
    addTimer(owner, std::move(key), delay, false, std::move(callback), paused);
}

void Scheduler::unschedule(Owner owner, std::string_view key) {
    cancel(find(owner, true, key));
}

bool Scheduler::isScheduled(Owner owner, std::string_view key) const {
    return find(owner, true, key) != nullptr;
}

void Scheduler::unscheduleAll(Owner owner) {
    // Looks the owner up afresh each round, because cancel() erases from the index and may destroy
    // a callback whose destructor changes it further.
    for (auto found = _live.find(owner); found != _live.end(); found = _live.find(owner)) cancel(found->second);
}

void Scheduler::setPaused(Owner owner, bool paused) {
    for (auto [at, end] = _live.equal_range(owner); at != end; ++at) at->second->paused = paused;
}

void Scheduler::update(float seconds) {
    // Entries that callbacks add lie beyond this count and wait for the next frame. The walk goes
    // by index because an addition may reallocate the vector; the entries themselves stay put
    // behind their pointers.
    const size_t count = _entries.size();
    for (const bool timers : {false, true}) {
        for (size_t i = 0; i < count; ++i) {
            Entry& entry = *_entries[i];
            if (entry.isTimer != timers || entry.cancelled || entry.paused) continue;
            if (timers) {
                advanceTimer(entry, seconds);
            } else {
                call(entry, seconds);
            }
        }
    }
    std::erase_if(_entries, [](const auto& entry) { return entry->cancelled; });
}

Scheduler::Entry* Scheduler::find(Owner owner, bool isTimer, std::string_view key) const {
    for (auto [at, end] = _live.equal_range(owner); at != end; ++at) {
        if (at->second->isTimer == isTimer && at->second->key == key) return at->second;
    }
    return nullptr;
}

void Scheduler::add(Entry entry) {
    Entry* added = _entries.emplace_back(std::make_unique<Entry>(std::move(entry))).get();
    _live.emplace(added->owner, added);
}

void Scheduler::addTimer(Owner owner, std::string key, float interval, bool repeats, Callback callback, bool paused) {
    // Keeps a key unique per owner. The replacement starts a full interval anew, at the end of the
    // order.
    unschedule(owner, key);
    add({.owner = owner,
         .callback = std::move(callback),
         .paused = paused,
         .isTimer = true,
         .repeats = repeats,
         .key = std::move(key),
         .interval = interval,
         .untilCall = interval});
}

// Accepts null, so callers can pass on what find() returns. A callback that is running must not be
// destroyed under itself; call() clears it afterwards.
void Scheduler::cancel(Entry* entry) {
    if (!entry) return;
    const auto [first, end] = _live.equal_range(entry->owner);
    _live.erase(std::find_if(first, end, [entry](const auto& pair) { return pair.second == entry; }));
    entry->cancelled = true;
    // What the callback holds goes last, because its destructors may come back here.
    if (!entry->executing) std::exchange(entry->callback, nullptr);
}

void Scheduler::advanceTimer(Entry& timer, float seconds) {
    timer.sinceCall += seconds;
    timer.untilCall -= seconds;
    if (timer.untilCall > 0) return;

    // Carries the overshoot over: with an interval of 1 and 0.25 left, a frame of 0.5 gives -0.25
    // and then 0.75. The floor of 0 limits the backlog after a long frame to one call in the next.
    timer.untilCall = std::max(timer.untilCall + timer.interval, 0.f);
    // Set ahead of cancel(), which would otherwise clear the callback of a one-time timer before
    // its only call. Cancelling before the call lets that callback schedule the same key again
    // without cancelling itself.
    timer.executing = true;
    if (!timer.repeats) cancel(&timer);
    call(timer, std::exchange(timer.sinceCall, 0.f));
}

void Scheduler::call(Entry& entry, float seconds) {
    entry.executing = true;
    entry.callback(seconds);
    entry.executing = false;
    if (entry.cancelled) std::exchange(entry.callback, nullptr);
}

}  // namespace runtime
