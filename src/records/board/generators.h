// Where new objects come from: generators with their spawn rules, and objects whose kind is drawn at random.
#pragma once

#include "records/base/reward.h"
#include "records/board/object.h"

namespace game {

/// One rule of a generator. A chance passes when it is at least a draw from 0 to 100.
struct ConfSpawn : MetaBaseStruct {
    std::vector<uint32_t> objects;                 ///< The kinds it produces; empty: the generator's default kinds.
    uint32_t probability = 0;                      ///< Chance while each of its kinds is on the board.
    uint32_t probability_in_absence_on_stage = 0;  ///< Chance while one of them is missing.
    uint32_t max_amount_on_stage = 0;              ///< It rests while this many are on the board; 0: no maximum.
    uint32_t spawn_limit = 0;                      ///< How often it fires in a stage; 0: no limit.
    uint32_t after_hero_mode = 0;                  ///< Flag: fires only once the stage is won.
    ConfReward reward_in_box;                      ///< Rolled for the loot of each object it produces, and of boxes.
    uint32_t before_hero_mode = 0;  ///< Flag: fires only until the stage is won; `after_hero_mode` overrides it.

    KAVREL_RECORD(ConfSpawn, MetaBaseStruct, objects, probability, probability_in_absence_on_stage, max_amount_on_stage,
                  spawn_limit, after_hero_mode, reward_in_box, before_hero_mode)
};

/// Refills its cell whenever the cell is empty.
struct ConfGenerator : ConfObject {
    std::vector<ConfSpawn> spawns;  ///< Tried in order; the first that fires decides.

    KAVREL_RECORD(ConfGenerator, ConfObject, spawns)
};

/// A placeholder that takes one of several kinds when the board is filled.
struct ConfRandom : ConfObject {
    std::vector<uint32_t> random;  ///< The candidates; empty: the stage's chip kinds.

    KAVREL_RECORD(ConfRandom, ConfObject, random)
};

/// A generator on top of chosen columns.
struct ConfCustomGenerator : MetaBaseStruct {
    std::vector<int32_t> generator_places;  ///< A flag per column; empty: the default generator's columns.
    ConfGenerator generator;                ///< Asked before the default generator.

    KAVREL_RECORD(ConfCustomGenerator, MetaBaseStruct, generator_places, generator)
};

}  // namespace game
