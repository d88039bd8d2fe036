// How much of each rationed thing a player may have, and how soon again.
#pragma once

#include "records/base/conf_base.h"

namespace game {

/// The kinds of counter in use, with what tells two counters of a kind apart.
enum class LimitKind : uint32_t {
    DailyGift = 1,      ///< Days of the gift calendar taken.
    LifeVideo = 89,     ///< Videos watched for a life.
    ShareReward = 90,   ///< Shares paid for, by level.
    SkippedLevel = 91,  ///< By level.
    RemoteEvent = 92,   ///< Applied events, by the hash of event and user.
    MovesVideo0 = 93,   ///< Videos watched for moves, by level; the remote configuration picks one of these five.
    MovesVideo1 = 94,
    MovesVideo2 = 95,
    MovesVideo3 = 96,
    MovesVideo4 = 97,
};

/// Names one counter.
struct LimitId {
    LimitKind id{};
    uint32_t arg = 0;
};

/// Governs all counters of one kind.
struct ConfLimit : MetaBaseStruct {
    uint32_t id = 0;   ///< A LimitKind.
    uint32_t max = 0;  ///< The count at which a counter is full.
    int32_t ttl = 0;   ///< Seconds after its last change at which a full counter is cleared; 0 and -1 mean never.

    KAVREL_RECORD(ConfLimit, MetaBaseStruct, id, max, ttl)
};

/// "@config/limits".
struct ConfLimits : ConfBase {
    std::vector<ConfLimit> items;  ///< The first entry of a kind counts.

    KAVREL_RECORD(ConfLimits, ConfBase, items)
};

}  // namespace game
