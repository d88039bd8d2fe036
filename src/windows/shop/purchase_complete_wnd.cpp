/*
 * Fills the receipt either from a billing item, whose reward and icon are read in initWindow, or
 * from the picture and count given to the constructor.
 */
#include "windows/shop/purchase_complete_wnd.h"

#include "records/economy/billing.h"
#include "resources/localization.h"
#include "windows/shop/goods.h"

namespace game {

PurchaseCompleteWnd::PurchaseCompleteWnd(const ConfBillingItem* item) : billingItem(item) {
    playBuySound();
}

bool PurchaseCompleteWnd::initWindow() {
    // Without an item, the fields keep what the constructor gave them.
    if (billingItem) {
        const StockAmount* reward = mainReward(*billingItem);
        if (!reward) return false;
        amount = reward->amount;
        icon = billingItem->icon;
    }
    fillReceipt(*this, _("ПЛАТЕЖ ОБРАБОТАН"), _("ПОЛУЧИТЬ"), icon, amount);
    return true;
}

}  // namespace game
