// How rare a piece of jewelry or a mystery box is.
#pragma once

#include "records/base/conf_base.h"
#include "records/base/cost.h"
#include "records/base/resource_ref.h"

namespace game {

/// A default record holds 0, which is written but not read back.
KAVREL_ENUM(EnumRarityLevel, Common = 1, Uncommon, Rare, Superior, Epic, Legendary, Mythic);

/// How one level of rarity is presented.
struct ConfRarity : MetaBaseStruct {
    EnumRarityLevel::Value level{};  ///< The level that this entry describes.
    std::string name;                ///< Not read.
    std::string tooltip;             ///< Not read.
    float factor = 0;                ///< Not read.
    ConfCost price_for_use;          ///< Not read.
    ResourceRef icon;                ///< Stands in for the picture of a box that holds jewelry of this rarity.
    ResourceRef anim_big;            ///< Not read.

    KAVREL_RECORD(ConfRarity, MetaBaseStruct, level, name, tooltip, factor, price_for_use, icon, anim_big)
};

/// "@config/jewelries".
struct ConfJewelries : ConfBase {
    std::vector<ConfRarity> rarity;  ///< The first entry of a level counts.
    float factor = 0;                ///< Not read.
    float multiplier = 0;            ///< Not read.
    ResourceRef empty_icon;          ///< Not read.

    KAVREL_RECORD(ConfJewelries, ConfBase, rarity, factor, multiplier, empty_icon)
};

}  // namespace game
