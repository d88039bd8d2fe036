// Real-money purchases through the kit's store, and the catalogue and prices of what it sells. Main thread only.
//
// The store keeps a paid product until it has been granted and that grant has been saved. If the game ends in between,
// the next start restores the product, so what was paid for is always delivered.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/billing/billing_purchase.h"

namespace game {

struct ConfBilling;
struct ConfBillingGroup;
struct ConfBillingItem;
struct Product;

// Purchases.

/// Starts the store. `deliver` is told of each paid product that no purchase of this run waits for.
void billing_init(BillingPurchase::Callback deliver);
/// Reports Started at once and the outcome later. A purchase in progress is replaced: its outcome, which names its own
/// product, goes to the new callback.
void billing_purchase(std::string_view sku, BillingPurchase::Callback callback, bool pending = false);
/// One payment for the product has been turned into stocks, which are not saved yet.
void billing_note_granted(std::string sku);
/// The game has been saved, so the store may forget the products granted until now.
void billing_consume_granted();

// The catalogue.

/// Null when the bundle has none.
const ConfBilling* billing_get_conf();
/// Group by group, and in each its `items` before its `items_ext`.
std::vector<const ConfBillingItem*> billing_get_items();
const ConfBillingItem* billing_find_item_conf(std::string_view sku);
const ConfBillingGroup* billing_get_group(const char* name);

// Prices.

/// The store's price text, after the currency code unless it holds that already.
LocalPrice get_price(const Product& product);
/// The price of the store's product with this identifier, else of the first whose identifier contains it; else empty.
LocalPrice billing_get_local_price(std::string_view sku);
/// The same, but falling back on the catalogue's price.
LocalPrice billing_get_price(std::string_view sku);

// For the back end over the Java billing class.

void billing_request_store_prices(StorePricesCallback callback, void* user);
void billing_request_store_purchases(StorePurchasesCallback callback, void* user);
void _billing_request_remote_nonce(void (*callback)(int error, const char* nonce));
inline void _billing_remote_log(BillingPurchaseStatus, int, const char*, const char*, const char*) {}
inline const char* billing_get_sku_prefix() {
    return "";
}
inline void billing_set_sku_prefix(const char*) {}

}  // namespace game
