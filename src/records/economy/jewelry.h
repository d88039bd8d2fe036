// Jewelry, and the gems that gather jewels into sets.
#pragma once

#include "records/base/proto_stock.h"
#include "records/base/reward.h"
#include "records/economy/modifiers.h"
#include "records/economy/rarity.h"
#include "records/economy/recipes.h"

namespace game {

/// The game gives its values no meaning.
KAVREL_ENUM(EnumJewelryType, Type0, Type1, Type2, Type3, Type4, Type5, Type6, Type7, Type8, Type9, Type10, Type11,
            Type12, Type13, Type14, Type15, Type16, Type17, Type18);

/// A stock that acts on the board while it is worn.
struct ProtoJewelry : ProtoStock {
    EnumJewelryType::Value type{};              ///< Not read.
    std::string post_icon_url;                  ///< Not read.
    ResourceRef lock_icon;                      ///< Not read.
    ResourceRef lock_icon_big;                  ///< Not read.
    ResourceRef icon_for_map;                   ///< Not read.
    ResourceRef fragment_icon;                  ///< Not read.
    ResourceRef fragment_scheme_icon;           ///< Not read.
    ResourceRef scheme_icon;                    ///< Its picture as a drawing; only measured.
    ResourceRef crafted_icon;                   ///< Its picture when made; only measured.
    std::string info;                           ///< Not read.
    ConfCost sale_price;                        ///< Not read.
    uint32_t min_effect = 0;                    ///< Not read.
    uint32_t max_effect = 0;                    ///< Not read.
    EnumRarityLevel::Value level_rarity{};      ///< Selects its entry in "@config/jewelries".
    ConfConditionModifiers condition_modifier;  ///< How it charges.
    std::vector<ConfModifier> modifiers;        ///< What it fires, in order.
    ConfRecipe recipe;                          ///< Not read.
    uint32_t cost = 0;                          ///< Not read.
    uint32_t token = 0;                         ///< Unless 0, a stock that decides which notification its craft has.

    KAVREL_RECORD(ProtoJewelry, ProtoStock, type, post_icon_url, lock_icon, lock_icon_big, icon_for_map, fragment_icon,
                  fragment_scheme_icon, scheme_icon, crafted_icon, info, sale_price, min_effect, max_effect,
                  level_rarity, condition_modifier, modifiers, recipe, cost, token)
};

/// Complex jewels that belong together.
struct ConfComplexJewelsGroup : MetaBaseStruct {
    std::vector<ConfigId> ids;  ///< The group's jewels.

    KAVREL_RECORD(ConfComplexJewelsGroup, MetaBaseStruct, ids)
};

/// A set of jewels.
struct ConfGem : ConfBase {
    std::string name;                                    ///< Not read.
    EnumJewelryType::Value type{};                       ///< Not read.
    ConfigId main_gem = 0;                               ///< The set's chief jewel.
    ConfigId main_jewelry = 0;                           ///< Not read.
    ConfigId lock_id = 0;                                ///< Not read.
    std::vector<ConfigId> base_jewels;                   ///< Its simple jewels.
    std::vector<ConfComplexJewelsGroup> complex_jewels;  ///< Its other jewels, in groups.
    ConfReward reward_for_all_faceting;                  ///< Not read.
    std::string post_icon_url_all_faceting;              ///< Not read.

    KAVREL_RECORD(ConfGem, ConfBase, name, type, main_gem, main_jewelry, lock_id, base_jewels, complex_jewels,
                  reward_for_all_faceting, post_icon_url_all_faceting)
};

/// Not looked up: gems are found as entries of their own.
struct ConfGems : ConfBase {
    std::vector<ConfGem> items;  ///< Not read.

    KAVREL_RECORD(ConfGems, ConfBase, items)
};

}  // namespace game
