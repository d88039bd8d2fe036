// The match rules and board timings that every stage shares: the entry "@config/rule".
#pragma once

#include "records/base/conf_base.h"
#include "records/board/patterns.h"

namespace game {

/// Times are in seconds.
struct ConfRule : ConfBase {
    std::vector<uint32_t> combination_object;                   ///< The kinds that form lines.
    std::vector<uint32_t> skip_patterns_object;                 ///< Kinds whose combinations are always named "Empty".
    std::vector<ConfCombinationPatterns> combination_patterns;  ///< The first that fits names a combination.
    std::vector<ConfPatternReaction> pattern_reaction;          ///< The first with that name answers it.
    uint32_t special_swap = 0;                                  ///< Id of the `ConfSpecialSwaps` table.
    float swap_duration = 0;                                    ///< A move into the next cell.
    float die_duration = 0;                                     ///< A death without a clip of its own.
    float rollback_duration = 0;                                ///< The way back of a refused swap.
    uint32_t combination_min_length = 0;                        ///< The fewest like chips that make a line.
    float fall_duration = 0;                                    ///< A fall by one cell.
    float hint_after_sec = 0;                                   ///< Idle time before the hint.
    float hint_speed = 0;                                       ///< One movement of the hint.
    uint32_t hint_repeat = 0;                                   ///< Movements in a hint.
    float chose_speed = 0;                                      ///< The swelling of a selected object.
    float spawn_power_duration = 0;                             ///< The growth of a power mark.
    float pause_between_dead = 0;                               ///< From a cause to its effect.
    float time_compression_for_light = 0;                       ///< Speed factor of the lightning clips.
    float transform_duration = 0;                               ///< An object's appearance or change.
    float pause_between_transform = 0;           ///< Stagger between the objects of one transformation event.
    float gem_particle_fall_time = 0;            ///< Flight of a shard thrown off the board.
    float shake_duration_sec = 0;                ///< Not read.
    float shake_object_duration_sec = 0;         ///< The shake of the objects around a dying one.
    float transition_in_duration_sec = 0;        ///< A column's entry when a stage starts.
    float transition_out_duration_sec = 0;       ///< The board's exit when a stage ends.
    uint32_t move_alarm_limit = 0;               ///< Moves left at which the move counter warns.
    float wnd_goals_timeout = 0;                 ///< The goals window closes by itself after this.
    uint32_t star_3_position_with_friends = 0;   ///< Not read.
    uint32_t star_3_position = 0;                ///< Not read.
    uint32_t max_combo = 0;                      ///< Ceiling of the combo counter.
    uint32_t shine_after_combo = 0;              ///< Not read.
    uint32_t hero_mode_chip_count_affected = 0;  ///< Goal chips whose bonus rises after each turn of a won stage.
    uint32_t max_hero_bonus = 0;                 ///< Ceiling of an object's bonus.
    float shuffle_duration = 0;                  ///< Each half of the shuffle animation.
    uint32_t min_combo_to_stop_create_combination = 0;  ///< Not read.
    uint32_t booster_add_moves = 0;                     ///< Id of the extra-moves booster.
    uint32_t booster_add_time = 0;                      ///< Not read.
    uint32_t regeneration_life_timeout = 0;             ///< Not read.
    uint32_t new_daily_quests_timeout = 0;              ///< Age at which the daily quests are replaced.
    uint32_t no_hero_mode = 0;               ///< Flag: a won stage ends at once, instead of playing out its moves.
    uint32_t no_combo_anim = 0;              ///< Flag: a combo plays its sound but shows no banner.
    uint32_t move_cost_pts = 0;              ///< Points for each move left after a win.
    uint32_t portal_acceptance_rate = 0;     ///< A refill stops after more than this many passes through portals.
    uint32_t level_block_entropy_boost = 0;  ///< Entropy added to one upcoming level, picked anew at each launch.

    KAVREL_RECORD(ConfRule, ConfBase, combination_object, skip_patterns_object, combination_patterns, pattern_reaction,
                  special_swap, swap_duration, die_duration, rollback_duration, combination_min_length, fall_duration,
                  hint_after_sec, hint_speed, hint_repeat, chose_speed, spawn_power_duration, pause_between_dead,
                  time_compression_for_light, transform_duration, pause_between_transform, gem_particle_fall_time,
                  shake_duration_sec, shake_object_duration_sec, transition_in_duration_sec,
                  transition_out_duration_sec, move_alarm_limit, wnd_goals_timeout, star_3_position_with_friends,
                  star_3_position, max_combo, shine_after_combo, hero_mode_chip_count_affected, max_hero_bonus,
                  shuffle_duration, min_combo_to_stop_create_combination, booster_add_moves, booster_add_time,
                  regeneration_life_timeout, new_daily_quests_timeout, no_hero_mode, no_combo_anim, move_cost_pts,
                  portal_acceptance_rate, level_block_entropy_boost)
};

}  // namespace game
