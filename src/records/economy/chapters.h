// The map of the game: its chapters, and the rewards that their stars earn.
#pragma once

#include "records/base/conf_base.h"
#include "records/base/resource_ref.h"
#include "records/base/reward.h"
#include "records/economy/conditions.h"

namespace game {

/// One step of a chapter's ladder of star rewards.
struct StarsReward : MetaBaseStruct {
    uint32_t stars = 0;                 ///< Chapter stars at which the step is reached.
    std::vector<ConfReward> reward;     ///< The possible prizes; one is drawn.
    std::vector<uint32_t> probability;  ///< Weight of each prize, in the same order.

    KAVREL_RECORD(StarsReward, MetaBaseStruct, stars, reward, probability)
};

/// A run of levels that share a page of the map.
struct ConfChapter : ConfBase {
    std::string name;                   ///< Shown as it stands, untranslated.
    std::vector<ConfigId> levels;       ///< In map order; a page has room for 20.
    ConfCondition open_condition;       ///< The chapter can be played while this holds.
    ResourceRef stub;                   ///< Not read.
    ResourceRef image;                  ///< Its picture on the map.
    std::vector<ResourceRef> level_bg;  ///< Backgrounds, one of which is drawn for each stage.
    std::vector<StarsReward> srewards;  ///< In ascending order of stars.
    ConfigId token_reward = 0;          ///< The stock that counts the star rewards paid.
    ConfigId boss_level = 0;            ///< Winning it records no progress; it need not be among the levels.

    KAVREL_RECORD(ConfChapter, ConfBase, name, levels, open_condition, stub, image, level_bg, srewards, token_reward,
                  boss_level)
};

/// "@config/chapters".
struct ConfChapters : ConfBase {
    std::vector<ConfigId> chapters;  ///< In map order.

    KAVREL_RECORD(ConfChapters, ConfBase, chapters)
};

}  // namespace game
