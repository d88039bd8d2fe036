// The steps that the two shops share when they sell for gold.
#pragma once

#include "records/base/proto_stock.h"
#include "windows/window_core.h"

namespace game {

/// The close button, above all else, and the title.
void addShopHeader(WindowCore& shop);

/// True if the player can pay. Otherwise the coin bank opens over the shop.
bool checkPurse(WindowCore& shop, const StockAmount& price);

/// After the goods have been paid for, granted and saved: closes the shop and presents `shown`.
void finishSale(WindowCore& shop, engine::Node* row, const ProtoStock& shown);

}  // namespace game
