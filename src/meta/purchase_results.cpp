/*
 * Turns the outcome of a purchase into a grant or an error window. The callback hands the status
 * and product id to the main thread, where a success pays the rewards, saves and may open a
 * window. Pending purchases are bought again with the same callback, so their outcomes take the
 * same path.
 */
#include "meta/purchase_results.h"

#include <string>

#include "kavrel/text/fmt.h"
#include "meta/game.h"
#include "meta/navigator.h"
#include "records/economy/billing.h"
#include "runtime/main_thread.h"
#include "services/analytics.h"
#include "services/firebase_helper.h"

namespace game {
namespace {

void showBillingError(std::string text) {
    Navigator::getInstance().showError({"ОШИБКА БИЛЛИНГА", std::move(text), "ХОРОШО"});
}

void grant(const std::string& sku) {
    const ConfBillingItem* item = billing_find_item_conf(sku);
    if (!item) {
        showBillingError(fmt_human("Продукт '%1' не найден").arg(sku.c_str()).c_str());
        // Leaving here means that an unknown product is neither noted as granted nor saved.
        return;
    }

    Game& game = Game::getInstance();
    for (const StockAmount& reward : item->reward) game.getStocks().economicsReward(reward);
    game.noteMoneyPaid();
    // Noted ahead of the save, because SaveLoadManager::save() consumes the granted purchases once
    // the state is stored.
    billing_note_granted(sku);
    game.save();

    Analytics::logFlurryEvent("buy item", sku, FirebaseHelper::getUserId());
    // The window needs both parts of the icon's reference; without them the reward is still
    // granted, but silently.
    if (!item->icon.lib.empty() && !item->icon.linkid.empty()) Navigator::getInstance().showPurchase(*item);
}

void handleResult(BillingPurchaseStatus status, const std::string& sku) {
    switch (status) {
        case BillingPurchaseStatus::Success: grant(sku); break;
        case BillingPurchaseStatus::NoNonce:
            showBillingError("Проблемы с сетевым подключением, попробуйте позже.");
            break;
        case BillingPurchaseStatus::Pending: showBillingError("Покупка удалась, но будет завершена позже"); break;
        case BillingPurchaseStatus::Failed:
            KAVREL_TRACE("failed to validate");
            Navigator::getInstance().showError({"BILLING ERROR", "Failed to validate a purchase", "Ok"});
            break;
        // Any other status passes without a window.
        default: break;
    }
}

}  // namespace

void billing_init() {
    // This is the overload that takes a callback, not a call to itself.
    billing_init(&billing_handler_proc);
}

void billing_handler_proc(BillingPurchaseStatus status, const BillingPurchaseStatusInfo& info, void* /*user*/) {
    runtime::postToMainThread([status, sku = std::string(info.sku)] { handleResult(status, sku); });
}

void billing_handler_pending_purchases_proc(BillingError error, const ProductList* pending, void* /*user*/) {
    // A failed request and a missing list both mean that there is nothing to run again.
    if (error != BillingError::Ok || !pending) return;

    KAVREL_TRACE("PENDING PURCHASES TOTAL: %zu", size_t{pending->size()});
    for (const ProductId& sku : *pending) {
        KAVREL_TRACE("PENDING PURCHASE: %s", sku.c_str());
        billing_purchase(sku.view(), &billing_handler_proc, true);
    }
}

}  // namespace game
