// Confirms a real-money purchase, which the billing handler has already granted.
#pragma once

#include "windows/shop/receipt.h"
#include "windows/window.h"

namespace game {

struct ConfBillingItem;

class PurchaseCompleteWnd : public Window<PurchaseCompleteWnd> {
public:
    static constexpr const char* kLinkid = kReceiptLinkid;

    /// Plays the sound of a sale. An item without a reward makes no window.
    explicit PurchaseCompleteWnd(const ConfBillingItem* item);
    /// Silent.
    PurchaseCompleteWnd(const ResourceRef& picture, uint32_t count) : icon(picture), amount(count) {}

private:
    bool initWindow() override;

    const ConfBillingItem* billingItem = nullptr;
    ResourceRef icon;
    uint32_t amount = 0;
};

}  // namespace game
