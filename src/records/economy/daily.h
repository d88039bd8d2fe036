// What each day brings: its quests and its gift.
#pragma once

#include "records/base/conf_base.h"
#include "records/base/reward.h"
#include "records/economy/conditions.h"

namespace game {

/// What a task asks. The unused kinds ask nothing. A default record holds 0, which is not read back.
KAVREL_ENUM(EnumTypeDailyTask, WinLevel = 1, Unused2, Unused3);

/// The pattern from which one quest is drawn.
struct ConfDailyTask : MetaBaseStruct {
    EnumTypeDailyTask::Value type{};  ///< What it asks.
    ConfigId proto_id = 0;            ///< The stock that it pays.
    uint32_t min = 0;                 ///< Least amount paid.
    uint32_t max = 0;                 ///< Greatest amount paid.
    std::string desc;                 ///< Not read.
    std::string label;                ///< Not read.

    KAVREL_RECORD(ConfDailyTask, MetaBaseStruct, type, proto_id, min, max, desc, label)
};

/// "@config/daily_quests".
struct ConfDailyQuests : ConfBase {
    int32_t duration = 0;              ///< Not read: the board's rules hold the period.
    ConfCondition start_condition;     ///< There are quests only while this holds.
    std::vector<ConfDailyTask> tasks;  ///< Each draw makes one quest of each.

    KAVREL_RECORD(ConfDailyQuests, ConfBase, duration, start_condition, tasks)
};

/// "@config/daily_bonus".
struct ConfDailyBonus : ConfBase {
    std::vector<ConfReward> rewards;  ///< One for each of the five days; only stock and amount count.

    KAVREL_RECORD(ConfDailyBonus, ConfBase, rewards)
};

}  // namespace game
