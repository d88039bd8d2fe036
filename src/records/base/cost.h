// Amounts of stock, and the prices made of them.
#pragma once

#include "kavrel/record.h"

namespace game {

struct StockAmount {
    uint32_t proto_id = 0;  ///< The id of the stock's ProtoStock.
    uint32_t amount = 0;    ///< How much of it.

    KAVREL_PLAIN_RECORD(StockAmount, proto_id, amount)
};

/// A price.
struct ConfCost {
    Array<StockAmount, 10> items;  ///< All are spent together, in this order.

    KAVREL_PLAIN_RECORD(ConfCost, items)
};

/// A stock with its price.
struct ConfGood {
    uint32_t proto_id = 0;  ///< The id of the stock's ProtoStock.
    ConfCost cost;          ///< What it takes to buy it.

    KAVREL_PLAIN_RECORD(ConfGood, proto_id, cost)
};

/// Nothing holds or reads one.
struct ConfPrice : MetaBaseStruct {
    uint32_t proto_id = 0;     ///< The id of a ProtoStock.
    uint32_t amount_base = 0;  ///< The base amount.

    KAVREL_RECORD(ConfPrice, MetaBaseStruct, proto_id, amount_base)
};

}  // namespace game
