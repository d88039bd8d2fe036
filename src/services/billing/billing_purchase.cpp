/*
 * Keeps the single purchase record, reports statuses through its callback, and fits product and
 * price texts to their fixed sizes.
 */
#include "services/billing/billing_purchase.h"

#include "kavrel/log.h"
#include "runtime/singleton.h"
#include "services/outside_text.h"

namespace game {

void BillingPurchase::event(BillingPurchaseStatus reported, intptr_t detail) {
    KAVREL_INFO("BILLING PURCHASE: %s status %d, %zu", sku.c_str(), static_cast<int>(reported),
                static_cast<size_t>(detail));
    // Set before the call, so a handler that reads the record sees the new status.
    status = reported;
    callback(reported, {sku.c_str(), receipt.c_str(), pending, detail});
}

// The reset comes second, because the report still needs the sku and the callback that it clears.
void BillingPurchase::fatal(BillingPurchaseStatus reported, intptr_t detail) {
    event(reported, detail);
    reset();
}

BillingPurchase& _billing_purchase() {
    return runtime::Singleton<BillingPurchase>::get();
}

bool checkProductId(std::string_view sku) {
    if (sku.size() <= ProductId::Capacity) return true;
    KAVREL_ERROR("BILLING: skipping a product identifier of %zu bytes", sku.size());
    return false;
}

LocalPrice toLocalPrice(std::string_view text) {
    return LocalPrice(cutToFit(text, LocalPrice::Capacity));
}

}  // namespace game
