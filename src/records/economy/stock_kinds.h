// The kinds of thing that the player holds an amount of, boosters and jewelry aside.
#pragma once

#include "records/base/proto_stock.h"
#include "records/base/reward.h"
#include "records/economy/rarity.h"

namespace game {

/// The game gives its values no meaning.
KAVREL_ENUM(EnumStockInventoryGroup, Group10 = 10, Group20 = 20, Group30 = 30, Group40 = 40, Group50 = 50,
            Group60 = 60);

/// A stock that is bought for its content and never held itself.
struct ProtoConsumable : ProtoStock {
    ConfReward reward;  ///< The content.
    std::string desc;   ///< Shown in the shop in place of `description`.

    KAVREL_RECORD(ProtoConsumable, ProtoStock, reward, desc)
};

/// A consumable whose content the shop does not show.
struct ProtoMysteryBox : ProtoConsumable {
    EnumRarityLevel::Value level_rarity{};  ///< Not read.

    KAVREL_RECORD(ProtoMysteryBox, ProtoConsumable, level_rarity)
};

/// A bundle of stocks, pictured in the shop by the entries of its reward's `all` list.
struct ProtoStockPackage : ProtoConsumable {
    uint32_t discount = 0;                                         ///< Percent taken off the price.
    std::vector<EnumStockInventoryGroup::Value> inventory_groups;  ///< Not read.
    uint32_t instant_use = 0;                                      ///< Not read.

    KAVREL_RECORD(ProtoStockPackage, ProtoConsumable, discount, inventory_groups, instant_use)
};

/// A stock whose amount is the sum of two others.
struct ProtoCompositeStock : ProtoStock {
    ConfigId real_stock = 0;   ///< Spent once the bonus is used up.
    ConfigId bonus_stock = 0;  ///< Receives every gain and is spent first.

    KAVREL_RECORD(ProtoCompositeStock, ProtoStock, real_stock, bonus_stock)
};

/// A marker: all that matters is whether the player holds any.
struct ProtoIndicator : ProtoStock {
    KAVREL_RECORD(ProtoIndicator, ProtoStock)
};

/// A set of stocks to gather. Holding the collection's own stock marks its reward as taken.
struct ProtoCollection : ProtoStock {
    std::vector<ConfigId> items;  ///< The stocks to gather.
    ConfReward reward;            ///< Not read.

    KAVREL_RECORD(ProtoCollection, ProtoStock, items, reward)
};

/// A stock sold for real money.
struct ProtoRealMoneyItem : ProtoStock {
    std::string real_shop_id;  ///< The store's product, which must also be an item of the billing catalogue.
    int32_t ttl = 0;           ///< Seconds that a unit lasts from the last change of the amount.

    KAVREL_RECORD(ProtoRealMoneyItem, ProtoStock, real_shop_id, ttl)
};

}  // namespace game
