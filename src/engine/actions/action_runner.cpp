/*
 * Keeps the running actions in one list and steps them once per update. Stopping only marks an
 * entry and hands its action out for destruction; the entry is erased when update ends, so
 * callbacks may start and stop actions while the list is being walked. Each node's _runningActions
 * counts its entries that are not stopped.
 */
#include "engine/actions/action_runner.h"

#include "engine/node.h"
#include "runtime/singleton.h"

namespace engine {

ActionRunner& ActionRunner::getInstance() {
    return runtime::Singleton<ActionRunner>::get();
}

ActionRunner::~ActionRunner() {
    // A callback may hold the last reference to any target, so no action dies before all targets have been told.
    for (const auto& entry : _entries) {
        // With the count at zero, a stopAll made while the entries are being destroyed returns
        // before it looks at one.
        if (!entry->run.stopped) entry->run.target._runningActions = 0;
    }
}

ActionId ActionRunner::run(Node& target, Action action) {
    const ActionId id{++_lastId};
    _entries.push_back(std::make_unique<Entry>(Entry{id, {target}, std::move(action)}));
    ++target._runningActions;
    return id;
}

void ActionRunner::stop(const Node& target, ActionId id) {
    for (const auto& entry : _entries) {
        if (entry->id != id || entry->run.stopped || &entry->run.target != &target) continue;
        // Destroying the action may change _entries, so the loop must not go on after this.
        retire(*entry).reset();
        return;
    }
}

void ActionRunner::stopAll(const Node& target) {
    // Destroyed after the loop, since what the callbacks hold may start or stop actions and upset
    // the iterator.
    std::vector<std::optional<Action>> retired;
    for (auto at = _entries.rbegin(); at != _entries.rend() && target._runningActions > 0; ++at) {
        if (Entry& entry = **at; !entry.run.stopped && &entry.run.target == &target) retired.push_back(retire(entry));
    }
}

void ActionRunner::update(float seconds) {
    // Actions started during this pass lie beyond the count and wait for the next update. The
    // index stays valid if the vector grows.
    for (size_t i = 0, count = _entries.size(); i < count; ++i) {
        Entry& entry = *_entries[i];
        if (!entry.run.stopped && entry.run.target.isLive()) advance(entry, seconds);
    }
    std::erase_if(_entries, [](const auto& entry) { return entry->run.stopped; });
}

void ActionRunner::advance(Entry& entry, float seconds) {
    // Held here, the action outlives a callback that stops it.
    Action action = *std::exchange(entry.action, std::nullopt);
    if (!std::exchange(entry.started, true)) action->start(entry.run.target);

    entry.elapsed += seconds;
    const bool finish = action.isOverAt(entry.elapsed);
    action->seek(entry.run, entry.elapsed, finish);

    // A stop from a callback has already lowered the target's count; retiring again would lower it
    // twice.
    if (entry.run.stopped) return;
    if (finish) {
        retire(entry).reset();
    } else {
        entry.action = std::move(action);
    }
}

std::optional<Action> ActionRunner::retire(Entry& entry) {
    entry.run.stopped = true;
    --entry.run.target._runningActions;
    return std::exchange(entry.action, std::nullopt);
}

}  // namespace engine
