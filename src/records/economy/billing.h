// What is sold for real money, and what stocks cost when bought outright.
#pragma once

#include "records/base/conf_base.h"
#include "records/base/cost.h"
#include "records/base/resource_ref.h"

namespace game {

/// One product of the platform's store.
struct ConfBillingItem : MetaBaseStruct {
    CFixedString<63> id;           ///< The store's product identifier.
    CFixedString<63> title;        ///< Not read.
    float price = 0;               ///< In dollars; shown when the store names no price.
    float old_price = 0;           ///< Not read.
    uint32_t bonus = 0;            ///< Percent shown on a badge, unless 0.
    uint32_t best = 0;             ///< Not read.
    uint32_t hit = 0;              ///< Unless 0, the row wears the "hit" badge.
    Array<StockAmount, 5> reward;  ///< Granted in order; the first amount is the one shown.
    Array<StockAmount, 5> profit;  ///< Not read.
    ResourceRef icon;              ///< Without one the purchase is granted with no window.

    KAVREL_RECORD(ConfBillingItem, MetaBaseStruct, id, title, price, old_price, bonus, best, hit, reward, profit, icon)
};

/// A named run of products.
struct ConfBillingGroup : MetaBaseStruct {
    std::vector<ConfBillingItem> items;      ///< The rows of the coin bank.
    std::vector<ConfBillingItem> items_ext;  ///< Sold elsewhere than in the coin bank.
    CFixedString<63> title;                  ///< Not read.
    std::string description;                 ///< Not read.
    uint32_t id = 0;                         ///< crc28 of the group's name.

    KAVREL_RECORD(ConfBillingGroup, MetaBaseStruct, items, items_ext, title, description, id)
};

/// "@config/billing".
struct ConfBilling : ConfBase {
    std::vector<ConfBillingGroup> groups;  ///< Shown and searched in order.

    KAVREL_RECORD(ConfBilling, ConfBase, groups)
};

/// "@config/global_costs". A cost buys any amount of its stock.
struct ConfGlobalCosts : ConfBase {
    std::vector<ConfGood> costs;  ///< The first entry of a stock counts.
    ConfCost default_cost;        ///< For a stock without an entry.

    KAVREL_RECORD(ConfGlobalCosts, ConfBase, costs, default_cost)
};

}  // namespace game
