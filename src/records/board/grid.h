// One stage of a level: a board with its layout, generators, goals and rewards.
#pragma once

#include "records/board/goals.h"
#include "records/board/legend.h"
#include "records/board/tutorial.h"

namespace game {

/// Carried with a stage; none of its fields is read.
struct ConfSettings : MetaBaseStruct {
    uint32_t max_move = 0;
    uint32_t max_god_move = 0;
    uint32_t min_god_move = 0;
    uint32_t win_after = 0;
    std::vector<uint32_t> save_objects;

    KAVREL_RECORD(ConfSettings, MetaBaseStruct, max_move, max_god_move, min_god_move, win_after, save_objects)
};

/// Carried with a stage; its field is not read.
struct ConfStartCondition : MetaBaseStruct {
    std::vector<uint32_t> stock;

    KAVREL_RECORD(ConfStartCondition, MetaBaseStruct, stock)
};

struct ConfGrid : ConfBase {
    std::vector<uint32_t> level_object;             ///< The chip kinds in play; empty: the rules' `combination_object`.
    std::vector<int32_t> default_generator_places;  ///< Per column: 0 none, above 0 with a sign, below 0 without.
    ConfGenerator default_generator;  ///< Its rules without kinds of their own spawn the chip kinds in play.
    std::vector<ConfCustomGenerator> generators;  ///< Asked before the default generator, in order.
    uint32_t width = 0;              ///< Columns. The height is the map's bytes other than spaces, divided by this.
    std::vector<ConfLegend> legend;  ///< The symbols of the map.
    std::vector<std::string> map;    ///< One stream of symbols, the top row first.
    ConfSettings settings;           ///< Not read.
    std::vector<ConfStartCondition> start_condition;  ///< Not read.
    ConfEndCondition end_condition;                   ///< Moves, stars and goals.
    std::vector<ConfReward> reward_star_1;            ///< Paid for exactly one star.
    std::vector<ConfReward> reward_star_2;            ///< Paid for exactly two stars.
    std::vector<ConfReward> reward_star_3;            ///< Paid for three stars.
    std::vector<ConfReward> reward;                   ///< Not read.
    std::vector<ConfReward> reward_silent;            ///< Paid for every win, without a window.
    uint32_t entropy = 0;                             ///< Percent chance that a new chip tries the kind of a neighbour.
    uint32_t entropy_boost_probability = 0;           ///< Chance in elevenths that a board gets the boost.
    uint32_t entropy_boost_value = 0;                 ///< What the boost adds to `entropy`.
    std::vector<uint32_t> boosters_in_game;           ///< The boosters on offer; the first three are shown.
    std::vector<ConfTutorial> tutorial;               ///< The first is played until the level has been completed.
    std::vector<LvlWindow> window_win;                ///< The first is shown after a win.

    KAVREL_RECORD(ConfGrid, ConfBase, level_object, default_generator_places, default_generator, generators, width,
                  legend, map, settings, start_condition, end_condition, reward_star_1, reward_star_2, reward_star_3,
                  reward, reward_silent, entropy, entropy_boost_probability, entropy_boost_value, boosters_in_game,
                  tutorial, window_win)
};

}  // namespace game
