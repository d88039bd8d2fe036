// Settings of the game as a whole.
#pragma once

#include "records/base/conf_base.h"
#include "records/base/cost.h"
#include "records/base/resource_ref.h"

namespace game {

/// "@config/debug".
struct ConfDebug : ConfBase {
    uint32_t use_debug_mode = 0;            ///< Not read.
    ResourceRef test_animation;             ///< Not read.
    uint32_t simple_bot = 0;                ///< Not read.
    float time_compression = 0;             ///< Not read.
    uint32_t test_level = 0;                ///< Not read.
    uint32_t smart_bot = 0;                 ///< Not read.
    uint32_t repeat_bot_play = 0;           ///< Not read.
    uint32_t from_level = 0;                ///< Not read.
    uint32_t retry_play = 0;                ///< Not read.
    uint32_t run_tests = 0;                 ///< Not read.
    uint32_t run_test_level = 0;            ///< Not read.
    uint32_t run_multiple_levels = 0;       ///< With 0 the debug scene replays its level; otherwise it moves on.
    std::vector<ConfigId> multiple_levels;  ///< The levels that the debug scene cycles through.

    KAVREL_RECORD(ConfDebug, ConfBase, use_debug_mode, test_animation, simple_bot, time_compression, test_level,
                  smart_bot, repeat_bot_play, from_level, retry_play, run_tests, run_test_level, run_multiple_levels,
                  multiple_levels)
};

/// "@config/initial": what a new player is given.
struct ConfInitial : ConfBase {
    ConfigId initial_resource = 0;            ///< The stock that marks the grant as given.
    std::vector<StockAmount> initial_stocks;  ///< Granted in order.

    KAVREL_RECORD(ConfInitial, ConfBase, initial_resource, initial_stocks)
};

/// Holds nothing, and is not looked up.
struct ConfGlobal : ConfBase {
    KAVREL_RECORD(ConfGlobal, ConfBase)
};

}  // namespace game
