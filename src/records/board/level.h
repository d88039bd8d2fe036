// A level as the map knows it, with its stages.
#pragma once

#include "records/base/conf_base.h"
#include "records/base/cost.h"
#include "records/base/reward.h"
#include "records/board/grid.h"

namespace game {

/// The player's results are kept under its id.
struct ConfLevel : ConfBase {
    std::string name;                         ///< Not read.
    std::vector<ConfigId> gems;               ///< Not read.
    std::vector<ConfGrid> stages;             ///< Stage i is round i + 1; only the first is played.
    std::vector<ConfReward> reward;           ///< Not read.
    std::vector<ConfigId> modifiers;          ///< The items that the chapter's card shows for the level.
    std::vector<ConfigId> default_modifiers;  ///< Not read.
    ConfCost price;                           ///< Not read.

    KAVREL_RECORD(ConfLevel, ConfBase, name, gems, stages, reward, modifiers, default_modifiers, price)
};

}  // namespace game
