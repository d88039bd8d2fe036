/*
 * Works on a flat list of counters, each found by its kind and argument together, while maximum
 * and time-to-live are looked up per kind in the configuration at every call. Time runs from a
 * counter's last change, so each add() restarts it. Nothing expires in the background: a full
 * counter whose time is up goes when updateTTL() runs, which reached() and add() see to, and plain
 * reads such as get() report the old count until then.
 */
#include "meta/game_limits.h"

#include <algorithm>

#include "meta/clock.h"
#include "resources/config_manager.h"

namespace game {
namespace {

template <class Counters>
auto findCounter(Counters& counters, LimitId id) {
    return std::ranges::find_if(
        counters, [id](const DataLimit& counter) { return LimitKind{counter.id} == id.id && counter.arg == id.arg; });
}

bool neverExpires(int32_t ttl) {
    return ttl == 0 || ttl == -1;
}

/// Negative when the clock has been set back, however far: 32 bits would take a stamp some seventy years ahead for
/// one as far behind.
int64_t secondsSinceChange(const DataLimit& counter) {
    return int64_t{get_time()} - counter.mtime;
}

/// A span of 0 or more seconds, as far as 32 bits hold it.
uint32_t clampedSeconds(int64_t seconds) {
    return static_cast<uint32_t>(std::clamp<int64_t>(seconds, 0, UINT32_MAX));
}

}  // namespace

const ConfLimit* GameLimits::getConf(LimitKind kind) {
    const auto* table = ConfigManager::getInstance().expect<ConfLimits>("@config/limits");
    if (!table) return nullptr;
    for (const ConfLimit& limit : table->items) {
        if (LimitKind{limit.id} == kind) return &limit;
    }
    KAVREL_ERROR("'@config/limits' has no kind %u", static_cast<uint32_t>(kind));
    return nullptr;
}

uint32_t GameLimits::max(LimitId id) {
    const ConfLimit* conf = getConf(id.id);
    return conf ? conf->max : 0;
}

int32_t GameLimits::getTTL(LimitId id) {
    const ConfLimit* conf = getConf(id.id);
    return conf ? conf->ttl : 0;
}

const DataLimit* GameLimits::getData(LimitId id) const {
    auto counter = findCounter(_counters, id);
    return counter == _counters.end() ? nullptr : &*counter;
}

uint32_t GameLimits::get(LimitId id) const {
    const DataLimit* counter = getData(id);
    return counter ? counter->value : 0;
}

uint32_t GameLimits::left(LimitId id) const {
    const uint32_t ceiling = max(id);
    // A stored count may exceed the maximum if the configuration has lowered it. The cap keeps the
    // unsigned difference from wrapping: 5 counted of 3 gives 3 - 3 = 0.
    return ceiling - std::min(get(id), ceiling);
}

bool GameLimits::is_max(LimitId id) const {
    return get(id) == 0;
}

int64_t GameLimits::secondsUntilExpiry(LimitId id) const {
    const DataLimit* counter = getData(id);
    // With a time-to-live of 100 and a change 130 seconds ago this gives -30, which the two public
    // readers turn into 0 seconds before and 30 seconds after expiry.
    return counter && counter->value != 0 ? int64_t{getTTL(id)} - secondsSinceChange(*counter) : 0;
}

uint32_t GameLimits::getSecondsBeforeExpired(LimitId id) const {
    return clampedSeconds(secondsUntilExpiry(id));
}

uint32_t GameLimits::getSecondsAfterExpired(LimitId id) const {
    return clampedSeconds(-secondsUntilExpiry(id));
}

DataLimit* GameLimits::updateTTL(LimitId id) {
    auto counter = findCounter(_counters, id);
    if (counter == _counters.end()) return nullptr;

    const int32_t ttl = getTTL(id);
    // At exactly the time-to-live the counter still stands. One below its maximum is kept however
    // old it is, so partial counts do not lapse by themselves.
    if (neverExpires(ttl) || secondsSinceChange(*counter) <= ttl || counter->value < max(id)) return &*counter;
    _counters.erase(counter);
    return nullptr;
}

bool GameLimits::reached(LimitId id) {
    const DataLimit* counter = updateTTL(id);
    return counter && counter->value >= max(id);
}

uint32_t GameLimits::add(LimitId id, int32_t delta) {
    // Read before updateTTL(), which may erase the record. The signed 64-bit sum lets a negative
    // delta stop at 0 instead of wrapping: 1 with a delta of -3 gives -2, then 0.
    const int64_t sum = std::max<int64_t>(int64_t{get(id)} + delta, 0);
    const auto value = static_cast<uint32_t>(std::min<int64_t>(sum, static_cast<int32_t>(max(id))));
    if (DataLimit* counter = updateTTL(id)) {
        counter->value = value;
        counter->mtime = get_time();
    } else {
        add_limit(id, value, max(id), getTTL(id), get_time(), _counters);
    }
    return value;
}

bool GameLimits::incIfNotReached(LimitId id) {
    // reached() has by now dropped a counter that was full and expired, so inc() then starts from
    // 0.
    if (reached(id)) return false;
    inc(id);
    return true;
}

void GameLimits::reset(LimitId id) {
    if (auto counter = findCounter(_counters, id); counter != _counters.end()) _counters.erase(counter);
}

void GameLimits::load(const std::vector<DataLimit>& counters) {
    _counters.insert(_counters.end(), counters.begin(), counters.end());
}

void add_limit(LimitId id, uint32_t value, uint32_t max, int32_t ttl, uint32_t mtime,
               std::vector<DataLimit>& counters) {
    counters.push_back(
        {.id = static_cast<uint32_t>(id.id), .arg = id.arg, .value = value, .mtime = mtime, .ttl = ttl, .max = max});
}

}  // namespace game
