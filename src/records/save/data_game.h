// The save game: one tree of records under DataGame. Times are seconds since the epoch.
#pragma once

#include "kavrel/record.h"
#include "records/save/data_collections.h"

namespace game {

struct DataLogin : MetaBaseStruct {
    CFixedString<128> ext_id;          ///< The id of the outside account.
    uint32_t player_id = 0;            ///< Becomes the player's id while that is 0.
    int32_t uptime_offset_sec = 0;     ///< Nothing reads it.
    uint32_t last_uptime_stamp = 0;    ///< Nothing reads it.
    CFixedString<128> restore_ticket;  ///< Nothing reads it.

    KAVREL_RECORD(DataLogin, MetaBaseStruct, ext_id, player_id, uptime_offset_sec, kOptional, last_uptime_stamp,
                  restore_ticket)
};

/// The player's profile.
struct DataPlayer {
    uint32_t id = 0;                     ///< Taken from the login.
    uint32_t level = 0;                  ///< Nothing reads it.
    CFixedString<16> version;            ///< Nothing reads it.
    uint32_t energy_regen_time = 0;      ///< When the next life began to grow back.
    uint32_t reg_time = 0;               ///< When the game was last started.
    CFixedString<128> store_id;          ///< Nothing reads it.
    uint32_t iap_count = 0;              ///< Nothing reads it.
    CFixedString<128> install_referral;  ///< Where the installation came from.
    uint32_t payer = 0;                  ///< 0 never paid money, 1 has paid, 2 has also spent gold since.
    uint32_t crystal = 0;                ///< The index of the chapter that the map shows.
    uint32_t daily_regen_time = 0;       ///< When the daily quests were last drawn.

    KAVREL_PLAIN_RECORD(DataPlayer, id, level, version, energy_regen_time, reg_time, kOptional, store_id, iap_count,
                        install_referral, payer, crystal, daily_regen_time)
};

struct DataUserSetting {
    uint32_t id = 0;    ///< 1 sound effects, 2 music.
    int32_t value = 0;  ///< 1 on, 0 off.

    KAVREL_PLAIN_RECORD(DataUserSetting, id, value)
};

/// Everything the player owns and has done.
struct DataWorld : MetaBaseStruct {
    DataPlayer player;                    ///< The profile.
    DataCollections collections;          ///< Stocks, results, crafts and quests.
    std::vector<DataLimit> limits;        ///< The counters that are running.
    Array<DataUserSetting, 64> settings;  ///< One for each id.

    KAVREL_RECORD(DataWorld, MetaBaseStruct, player, collections, kOptional, limits, settings)
};

/// Something one friend did for another. Nothing reads one.
struct DataFrndAction {
    uint32_t id = 0;               ///< Names the action.
    uint32_t type = 0;             ///< Its kind.
    CFixedString<32> neighbor_id;  ///< The friend.
    uint32_t proto_id = 0;         ///< The stock concerned.
    uint32_t context_id = 0;       ///< What it refers to.
    uint32_t count = 0;            ///< How many.
    uint32_t time = 0;             ///< When.

    KAVREL_PLAIN_RECORD(DataFrndAction, id, type, neighbor_id, proto_id, context_id, count, time)
};

/// The actions between the player and friends. The game keeps no wall.
struct DataWall : MetaBaseStruct {
    std::vector<DataFrndAction> inbox;   ///< Received.
    std::vector<DataFrndAction> outbox;  ///< Sent.
    std::vector<uint32_t> erased;        ///< The ids of those erased.

    KAVREL_RECORD(DataWall, MetaBaseStruct, inbox, outbox, erased)
};

/// A number and a text under a key.
struct DataCustom : MetaBaseStruct {
    uint32_t key = 0;        ///< Names the entry.
    uint32_t value_num = 0;  ///< Its number.
    std::string value_str;   ///< Its text; the game leaves it empty.

    KAVREL_RECORD(DataCustom, MetaBaseStruct, key, value_num, value_str)
};

struct DataGame : MetaBaseStruct {
    CFixedString<16> version;               ///< Of the game that wrote it; nothing checks it.
    std::vector<DataLogin> login;           ///< Only the first counts.
    std::vector<DataWorld> world;           ///< Only the first counts.
    std::vector<DataWall> wall;             ///< Always written empty.
    std::vector<DataCustom> level_presets;  ///< The modifiers that the player has selected.
    uint32_t day = 0;                       ///< Always written as 1; nothing reads it.

    KAVREL_RECORD(DataGame, MetaBaseStruct, version, login, world, kOptional, wall, level_presets, day)
};

}  // namespace game
