// What can be crafted.
#pragma once

#include "records/base/conf_base.h"
#include "records/base/cost.h"
#include "records/base/reward.h"

namespace game {

/// Turns a price into a reward, after a wait.
struct ConfRecipe : ConfBase {
    ConfCost cost;                   ///< Paid at the start.
    ConfCost cost_craft;             ///< Not read.
    uint32_t time_craft_in_sec = 0;  ///< 0 finishes at once.
    ConfReward reward;               ///< Granted at the end.
    ConfReward first_reward;         ///< Not read.

    KAVREL_RECORD(ConfRecipe, ConfBase, cost, cost_craft, time_craft_in_sec, reward, first_reward)
};

}  // namespace game
