// What a worn piece of jewelry does to the board, and how it charges.
#pragma once

#include "records/base/conf_base.h"
#include "records/base/resource_ref.h"

namespace game {

/// What a modifier does when it fires. The inert kinds are accepted, and do nothing.
KAVREL_ENUM(EnumPropertyModifier, None = 0, Inert1 = 1, AddScore = 5, RecolorChips = 10, ChargeBonus = 15,
            KillWeeds = 20, KillChains = 25, Inert30 = 30, Inert35 = 35, KillBoulders = 40, Inert45 = 45,
            KillGrowths = 50, Inert55 = 55);

/// How a worn item earns charges.
struct ConfConditionModifiers : MetaBaseStruct {
    std::vector<ConfigId> color;  ///< The chips whose destruction charges it.
    uint32_t amount = 0;          ///< Chips per charge.

    KAVREL_RECORD(ConfConditionModifiers, MetaBaseStruct, color, amount)
};

/// One effect of a worn item.
struct ConfModifier : MetaBaseStruct {
    EnumPropertyModifier::Value type{};  ///< What it does.
    uint32_t amount = 0;                 ///< Points, chips or obstacles per firing.
    ConfigId chip = 0;                   ///< The chip that it makes or counts.
    std::string desc;                    ///< Not read.
    ResourceRef icon;                    ///< Not read.

    KAVREL_RECORD(ConfModifier, MetaBaseStruct, type, amount, chip, desc, icon)
};

/// A heading of the catalogue.
struct ConfGroupModifier : MetaBaseStruct {
    EnumPropertyModifier::Value type{};  ///< Not read.
    std::string name;                    ///< Not read.

    KAVREL_RECORD(ConfGroupModifier, MetaBaseStruct, type, name)
};

/// "@config/modifiers".
struct ConfModifiers : ConfBase {
    std::vector<ConfModifier> items;                            ///< The catalogue.
    std::vector<ConfGroupModifier> groups;                      ///< Not read.
    ConfModifier def_modifier;                                  ///< Answers a search that finds nothing.
    std::string tooltip;                                        ///< Not read.
    std::string delim_tooltip;                                  ///< Not read.
    std::vector<EnumPropertyModifier::Value> ignore_condition;  ///< Kinds that fire without a charge.
    std::vector<EnumPropertyModifier::Value> special_case;      ///< Kinds that never fire.

    KAVREL_RECORD(ConfModifiers, ConfBase, items, groups, def_modifier, tooltip, delim_tooltip, ignore_condition,
                  special_case)
};

}  // namespace game
