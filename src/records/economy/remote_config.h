// The values and one-off events that the operator sets from afar.
#pragma once

#include "records/base/conf_base.h"
#include "records/base/cost.h"
#include "records/base/reward.h"

namespace game {

/// What a remote event does. Both gifts grant the reward, and only the first shows it. A charge spends the cost up to
/// the first item that the player can't afford; taking away removes each item, or what there is of it.
KAVREL_ENUM(EnumTypeFirebaseEvent, None, Gift, SilentGift, Charge, TakeAway, Unused5);

/// Something that happens to a player once.
struct ConfFirebaseEvent : MetaBaseStruct {
    std::string uuid;                        ///< With the user id, keys the mark that it has been applied.
    std::string pid;                         ///< The user it is meant for, or "ALL".
    EnumTypeFirebaseEvent::Value type_ev{};  ///< What it does.
    ConfCost cost;                           ///< What it takes.
    ConfReward reward;                       ///< What it gives.

    KAVREL_RECORD(ConfFirebaseEvent, MetaBaseStruct, uuid, pid, type_ev, cost, reward)
};

/// A promotion.
struct ConfAction : MetaBaseStruct {
    uint32_t action_on = 0;    ///< Not read.
    uint32_t action_type = 0;  ///< Not read.
    float action_mult = 0;     ///< Not read.
    std::string action_text;   ///< Not read.

    KAVREL_RECORD(ConfAction, MetaBaseStruct, action_on, action_type, action_mult, action_text)
};

/// "@config/firebase_default", and the remote document that takes its place.
struct ConfFirebase : ConfBase {
    uint32_t version = 0;                    ///< Not read.
    std::vector<ConfigId> skippable_levels;  ///< Levels that the fail window offers to skip.
    uint32_t insentivized_ad_source = 0;     ///< Which network plays when both have a video.
    uint32_t insentivized_ad_timeout = 0;    ///< 0 to 4: which limit rations the videos for extra moves.
    uint32_t boosters_at_start = 0;          ///< Not acted on.
    uint32_t regeneration_life_timeout = 0;  ///< Seconds that a life takes to come back.
    std::vector<ConfAction> action;          ///< Not acted on.
    std::vector<ConfFirebaseEvent> events;   ///< Applied in order by the main menu.

    KAVREL_RECORD(ConfFirebase, ConfBase, version, skippable_levels, insentivized_ad_source, insentivized_ad_timeout,
                  boosters_at_start, regeneration_life_timeout, action, events)
};

}  // namespace game
