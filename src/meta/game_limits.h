// Counters that ration things per period or per level: the daily gift, videos, shares, skips and remote events.
#pragma once

#include <cstdint>
#include <vector>

#include "records/economy/limits.h"
#include "records/save/data_collections.h"

namespace game {

/// A counter stops at its kind's maximum and, once full, expires after the kind's time-to-live. Both always come from
/// "@config/limits"; a kind that is missing there is logged and has a maximum of 0 and no expiry.
class GameLimits {
public:
    GameLimits(const ConfLimits* conf, uint32_t time) : _conf(conf), _time(time) {}

    void init(const ConfLimits* conf) { _conf = conf; }
    void setTime(uint32_t time) { _time = time; }

    static const ConfLimit* getConf(LimitKind kind);
    static uint32_t max(LimitId id);
    static int32_t getTTL(LimitId id);

    /// The counter's record, until the next change to the list; null when it has none.
    const DataLimit* getData(LimitId id) const;
    uint32_t get(LimitId id) const;
    uint32_t left(LimitId id) const;
    /// True while all of the maximum is left.
    bool is_max(LimitId id) const;
    uint32_t getSecondsBeforeExpired(LimitId id) const;
    uint32_t getSecondsAfterExpired(LimitId id) const;

    /// Drops the counter if it is full and its time is up; gives its record otherwise.
    DataLimit* updateTTL(LimitId id);
    /// True when the counter is still full after updateTTL().
    bool reached(LimitId id);

    /// Gives the new count. It builds on the count from before any expiry, so ask reached() first for a fresh start.
    uint32_t add(LimitId id, int32_t delta);
    uint32_t inc(LimitId id) { return add(id, 1); }
    bool incIfNotReached(LimitId id);
    void reset(LimitId id);
    void resetAll() { _counters.clear(); }

    /// Appends the saved counters.
    void load(const std::vector<DataLimit>& counters);
    std::vector<DataLimit> save() const { return _counters; }

private:
    /// Negative once the moment has passed; 0 for a counter at 0.
    int64_t secondsUntilExpiry(LimitId id) const;

    const ConfLimits* _conf;  ///< Not read: the table may be loaded, or replaced, after this is made.
    uint32_t _time;           ///< Not read.
    std::vector<DataLimit> _counters;
};

void add_limit(LimitId id, uint32_t value, uint32_t max, int32_t ttl, uint32_t mtime, std::vector<DataLimit>& counters);

}  // namespace game
