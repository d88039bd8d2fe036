// The records of a statistics client. The game neither fills nor reads any of them; they keep their form all the same.
#pragma once

#include "kavrel/record.h"

namespace game {

struct DataIntParam {
    CFixedString<32> id;  ///< The parameter's name.
    int32_t val = 0;      ///< Its value.

    KAVREL_PLAIN_RECORD(DataIntParam, id, val)
};

struct DataStrParam {
    CFixedString<32> id;   ///< The parameter's name.
    CFixedString<32> val;  ///< Its value.

    KAVREL_PLAIN_RECORD(DataStrParam, id, val)
};

struct StatsEvent {
    uint32_t event = 0;                 ///< What happened.
    uint32_t time_stamp = 0;            ///< When.
    uint32_t item_id = 0;               ///< To what.
    uint32_t value = 0;                 ///< By how much.
    uint32_t lvl = 0;                   ///< The player's level.
    uint32_t session = 0;               ///< The session's number.
    uint32_t energy = 0;                ///< Energy held.
    uint32_t real = 0;                  ///< Bought currency held.
    uint32_t bonus = 0;                 ///< Earned currency held.
    uint32_t moneys = 0;                ///< Soft currency held.
    Array<DataStrParam, 8> str_params;  ///< Further texts.
    Array<DataIntParam, 8> int_params;  ///< Further numbers.

    KAVREL_PLAIN_RECORD(StatsEvent, event, time_stamp, item_id, value, lvl, session, energy, real, bonus, moneys,
                        str_params, int_params)
};

struct StatsSession {
    CFixedString<96> id;        ///< Names the session.
    uint32_t return_day = 0;    ///< Days since the player registered.
    uint32_t reg_time = 0;      ///< When the player registered.
    CFixedString<128> referal;  ///< Where the installation came from.

    KAVREL_PLAIN_RECORD(StatsSession, id, return_day, reg_time, referal)
};

struct StatsReport {
    StatsSession session;  ///< In which it happened.
    StatsEvent event;      ///< What is reported.

    KAVREL_PLAIN_RECORD(StatsReport, session, event)
};

/// What a statistics client remembers between runs.
struct DataStatsClientConfig : MetaBaseStruct {
    int32_t server_offset = 0;  ///< Seconds between the server's clock and the device's.
    uint32_t reg_stamp = 0;     ///< When the player registered.
    uint32_t last_level = 0;    ///< The level last reported.
    uint32_t last_stamp = 0;    ///< When it was.

    KAVREL_RECORD(DataStatsClientConfig, MetaBaseStruct, server_offset, reg_stamp, kOptional, last_level, last_stamp)
};

/// What other players may see of a player.
struct DataBasicPlayer {
    uint32_t id = 0;           ///< The player's id.
    uint32_t level = 0;        ///< The player's level.
    CFixedString<32> name;     ///< The name in the game.
    CFixedString<32> fb_id;    ///< The id on the social network.
    CFixedString<64> fb_name;  ///< The name there.

    KAVREL_PLAIN_RECORD(DataBasicPlayer, id, level, name, fb_id, fb_name)
};

}  // namespace game
