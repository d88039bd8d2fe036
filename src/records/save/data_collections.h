// What the player has collected and achieved, as the save game keeps it. Times are seconds since the epoch.
#pragma once

#include "kavrel/record.h"

namespace game {

/// One stock that the player holds.
struct DataStock {
    uint32_t player_id = 0;  ///< The owner.
    uint32_t id = 0;         ///< The id of the stock's ProtoStock.
    uint32_t amount = 0;     ///< How much is held.
    uint32_t mtime = 0;      ///< When the amount last changed.

    KAVREL_PLAIN_RECORD(DataStock, player_id, id, amount, kOptional, mtime)
};

/// One entry of the reward stocks.
struct DataStockReward {
    uint32_t player_id = 0;  ///< The owner.
    uint32_t id = 0;         ///< The id of the stock's ProtoStock.
    uint32_t amount = 0;     ///< How much is held.

    KAVREL_PLAIN_RECORD(DataStockReward, player_id, id, amount)
};

/// The mark that a migration has been applied to this save.
struct DataMigrate {
    uint32_t id = 0;         ///< Place in the list, from 1.
    uint32_t player_id = 0;  ///< The player's id at the time.
    uint32_t uid = 0;        ///< crc28 of the migration's name.

    KAVREL_PLAIN_RECORD(DataMigrate, id, player_id, uid)
};

/// A craft in progress.
struct DataCraft {
    uint32_t id = 0;                    ///< Names the craft.
    uint32_t proto_id = 0;              ///< The id of its recipe.
    uint32_t player_id = 0;             ///< The owner.
    uint32_t start_time_stamp_sec = 0;  ///< When it began.
    uint32_t ttl_sec = 0;               ///< How long it takes.

    KAVREL_PLAIN_RECORD(DataCraft, id, proto_id, player_id, start_time_stamp_sec, ttl_sec)
};

/// The results of one level.
struct DataLevel {
    uint32_t id = 0;         ///< A serial number.
    uint32_t player_id = 0;  ///< Who played.
    uint32_t fail = 0;       ///< Times lost.
    uint32_t win = 0;        ///< Times won; the level is completed unless this is 0.
    uint32_t level = 0;      ///< The id of the ConfLevel.

    KAVREL_PLAIN_RECORD(DataLevel, id, player_id, fail, win, level)
};

/// The results of one stage of a level.
struct DataRound {
    uint32_t id = 0;         ///< A serial number.
    uint32_t player_id = 0;  ///< Who played.
    uint32_t fail = 0;       ///< Times lost.
    uint32_t win = 0;        ///< Times won.
    uint32_t level = 0;      ///< The id of the ConfLevel.
    uint32_t round = 0;      ///< The stage, from 1.
    uint32_t stars = 0;      ///< The most stars reached; a save is weighed by these.
    uint32_t scores = 0;     ///< The best score.

    KAVREL_PLAIN_RECORD(DataRound, id, player_id, fail, win, level, round, stars, scores)
};

/// One daily quest.
struct DataDailyQuests {
    uint32_t id = 0;               ///< What its reward is claimed by.
    uint32_t player_id = 0;        ///< The owner.
    uint32_t type = 0;             ///< An EnumTypeDailyTask.
    uint32_t reward_proto_id = 0;  ///< The id of the stock it pays.
    uint32_t reward_value = 0;     ///< How much it pays.
    uint32_t goal = 0;             ///< The value to reach, such as the id of the level to win.
    uint32_t status = 0;           ///< 0 open, 1 done, 2 paid.

    KAVREL_PLAIN_RECORD(DataDailyQuests, id, player_id, type, reward_proto_id, reward_value, goal, status)
};

struct DataCollections : MetaBaseStruct {
    std::vector<DataStock> stocks;              ///< The inventory.
    std::vector<DataStockReward> rewards;       ///< The second inventory, of rewards.
    std::vector<DataMigrate> migrations;        ///< Those applied so far.
    std::vector<DataCraft> crafts;              ///< Those in progress.
    std::vector<DataLevel> levels;              ///< One for each level played.
    std::vector<DataRound> rounds;              ///< Ordered by level, then by stage.
    std::vector<DataDailyQuests> daily_quests;  ///< Today's.

    KAVREL_RECORD(DataCollections, MetaBaseStruct, stocks, rewards, kOptional, migrations, crafts, levels, rounds,
                  daily_quests)
};

/// One counter of the game's limits.
struct DataLimit {
    uint32_t id = 0;     ///< The kind of limit.
    uint32_t arg = 0;    ///< What is counted, such as a level's id; 0 for a kind with one counter.
    uint32_t value = 0;  ///< The count.
    uint32_t mtime = 0;  ///< When it last changed.
    int32_t ttl = 0;     ///< Seconds that it lives.
    uint32_t max = 0;    ///< The highest count.

    KAVREL_PLAIN_RECORD(DataLimit, id, arg, value, mtime, ttl, max)
};

/// Nothing holds or reads one.
struct DataLimits : MetaBaseStruct {
    std::vector<DataLimit> limits;  ///< The counters.

    KAVREL_RECORD(DataLimits, MetaBaseStruct, limits)
};

}  // namespace game
