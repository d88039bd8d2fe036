// What must hold for a chapter, a quest or a product to be on offer.
#pragma once

#include "records/base/conf_base.h"

namespace game {

// The game gives the values of these four no meaning; it only checks, keeps and compares them.
KAVREL_ENUM(EnumRequirementResource, Resource0 = 0, Resource10 = 10, Resource20 = 20, Resource30 = 30, Resource40 = 40,
            Resource42 = 42, Resource44 = 44, Resource45 = 45, Resource46 = 46, Resource50 = 50, Resource60 = 60,
            Resource65 = 65, Resource70 = 70, Resource80 = 80, Resource90 = 90, Resource100 = 100, Resource110 = 110,
            Resource120 = 120, Resource130 = 130, Resource140 = 140, Resource150 = 150);

KAVREL_ENUM(EnumRequirementOperation, Operation0, Operation1);

KAVREL_ENUM(EnumTag, Tag0 = 0, Tag10 = 10, Tag20 = 20, Tag30 = 30, Tag40 = 40, Tag50 = 50, Tag60 = 60, Tag70 = 70);

KAVREL_ENUM(EnumRequirementEvent, Event0 = 0, Event10 = 10, Event20 = 20, Event30 = 30, Event40 = 40, Event50 = 50,
            Event60 = 60, Event70 = 70, Event80 = 80, Event90 = 90, Event93 = 93, Event95 = 95, Event100 = 100,
            Event110 = 110, Event115 = 115, Event120 = 120, Event130 = 130, Event140 = 140, Event150 = 150,
            Event155 = 155, Event157 = 157, Event160 = 160, Event165 = 165, Event170 = 170, Event180 = 180,
            Event190 = 190, Event200 = 200, Event210 = 210, Event220 = 220, Event230 = 230, Event240 = 240,
            Event250 = 250, Event260 = 260, Event265 = 265, Event270 = 270, Event280 = 280, Event290 = 290,
            Event300 = 300, Event310 = 310, Event320 = 320, Event330 = 330, Event340 = 340, Event350 = 350,
            Event360 = 360, Event370 = 370, Event380 = 380, Event390 = 390, Event400 = 400, Event410 = 410,
            Event1000 = 1000);

/// One group out of several into which the players are split.
struct ConfAbcRequirement : MetaBaseStruct {
    uint32_t groups_count = 0;  ///< Not read.
    uint32_t target_group = 0;  ///< Not read.

    KAVREL_RECORD(ConfAbcRequirement, MetaBaseStruct, groups_count, target_group)
};

/// A demand on something the player has. It takes no part in whether a condition holds.
struct ConfRequirement : MetaBaseStruct {
    ConfAbcRequirement abc;                       ///< Not read.
    EnumRequirementResource::Value resource{};    ///< Not read.
    EnumRequirementOperation::Value operation{};  ///< Not read.
    uint32_t value = 0;                           ///< Not read.
    ConfigId proto_id = 0;                        ///< In a chapter's `all` list, a stock said to unlock the chapter.
    std::vector<EnumTag::Value> tags_or;          ///< Not read.
    std::vector<EnumTag::Value> tags_and;         ///< Not read.

    KAVREL_RECORD(ConfRequirement, MetaBaseStruct, abc, resource, operation, value, proto_id, tags_or, tags_and)
};

/// A requirement tied to an event.
struct ConfEventRequirement : ConfRequirement {
    EnumRequirementEvent::Value event{};  ///< Not read.

    KAVREL_RECORD(ConfEventRequirement, ConfRequirement, event)
};

/// Only `under_construction` and `token` decide whether it holds; a default one does.
struct ConfCondition : ConfEventRequirement {
    std::vector<ConfCondition> any;  ///< Not read.
    std::vector<ConfCondition> all;  ///< Searched for the stock that unlocks a chapter; never evaluated.
    std::string lock_text;           ///< Not read.
    std::string lock_image;          ///< Not read.
    int32_t under_construction = 0;  ///< Exactly 1 makes the condition fail.
    ConfigId token = 0;              ///< Unless 0, a stock of which the player must hold some.

    KAVREL_RECORD(ConfCondition, ConfEventRequirement, any, all, lock_text, lock_image, under_construction, token)
};

}  // namespace game
