// The prototypes of items and of stocks: the kinds of thing that a player can see in a shop and own.
#pragma once

#include "records/base/conf_base.h"
#include "records/base/cost.h"
#include "records/base/resource_ref.h"

namespace game {

/// What the windows show of an item.
struct ProtoBase : ConfBase {
    CFixedString<128> name;         ///< The display name.
    CFixedString<300> description;  ///< The text beneath it.
    ResourceRef image;              ///< The icon.
    uint32_t is_gift = 0;           ///< Flag: the item is a gift.

    KAVREL_RECORD(ProtoBase, ConfBase, name, description, image, is_gift)
};

/// The base of every kind of stock, board objects included.
struct ProtoStock : ProtoBase {
    uint32_t max_amount = 0;      ///< The most that the player can hold; 0 for no limit.
    CFixedString<128> gift_text;  ///< The text for giving the stock away.
    CFixedString<128> ask_text;   ///< The text for asking for it.
    ConfCost price;               ///< Shown on the shop's buy buttons.
    uint32_t send_statistic = 0;  ///< Flag: the stock counts in statistics.

    KAVREL_RECORD(ProtoStock, ProtoBase, max_amount, gift_text, ask_text, price, send_statistic)
};

}  // namespace game
