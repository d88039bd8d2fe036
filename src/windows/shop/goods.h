// What the shop windows have in common: finding stocks and prices, picturing goods, and the sound of a sale.
#pragma once

#include <vector>

#include "records/economy/shop.h"
#include "records/economy/stock_kinds.h"
#include "windows/window_core.h"

namespace game {

struct ConfBillingItem;

/// Both stop through the assertion when the configuration has no stock of that name.
const ProtoStock& requireStock(const char* name);
uint32_t amountHeld(const char* name);
/// Null, and logged, when the id names no stock.
const ProtoStock* expectStock(ConfigId id);

/// The shops tell stocks apart by their very class: null for one that only derives from T.
template <class T>
const T* exactly(const ProtoStock& stock) {
    return stock.isExactly<T>() ? static_cast<const T*>(&stock) : nullptr;
}

/// The sections of the named shop that are on display, in order.
std::vector<const ConfShopSection*> sectionsOnDisplay(const char* shop);

/// The first item of the stock's price, which is all that the shops charge. Null, and logged, without one.
const StockAmount* listPrice(const ProtoStock& stock);
/// The first of the item's rewards, which is the one shown. Null, and logged, without one.
const StockAmount* mainReward(const ConfBillingItem& item);

/// Fits the picture into the holder, and shows that.
engine::Node* showInSlot(WindowCore& window, std::string_view slot, const ResourceRef& image,
                         engine::Node* root = nullptr);
/// Pictures what the package holds in the holders "<slotPrefix>1", "<slotPrefix>2" and on, as far as there are any.
void showPackage(WindowCore& window, const ProtoStockPackage& package, const char* slotPrefix,
                 engine::Node* root = nullptr);
/// Hides the crossed-out price on a row's buy button.
void hideOldPrice(WindowCore& window, engine::Node* row);

void playBuySound();

}  // namespace game
