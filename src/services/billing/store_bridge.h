// A second back end for purchases, over the app's own Java billing class. The game only starts it, and buys through the
// kit. Outcomes go to the current BillingPurchase. Main thread only.
#pragma once

#include "services/billing/billing_purchase.h"

namespace game {

void _billing_platform_init();
/// Buys the product of the current BillingPurchase, which the caller has filled; `sku` is only logged.
void _billing_platform_purchase_item(const char* sku);
void _billing_platform_consume_purchased_item(const char* sku);
/// One query of each kind waits at a time; a second is answered with Busy at once.
void _billing_platform_request_store_prices(StorePricesCallback callback, void* user);
void _billing_platform_request_store_purchases(StorePurchasesCallback callback, void* user);
LocalPrice _billing_platform_get_local_price(const char* sku);

}  // namespace game
