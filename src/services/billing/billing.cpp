/*
 * Starts purchases in the kit's store and turns the store's reports into callbacks. Each report of
 * a purchase is moved to the main thread, then goes to the callback in the purchase record, or to
 * the one given to billing_init if the record names no product or the payment was restored. Two
 * lists last for the run: the transactions already reported, so that a payment is delivered once,
 * and the granted products, which are consumed only after a save.
 */
#include "services/billing/billing.h"

#include <set>
#include <utility>
#include <vector>

#include "host/host.h"
#include "host/settings.h"
#include "kavrel/log.h"
#include "runtime/main_thread.h"
#include "runtime/singleton.h"
#include "services/analytics.h"
#include "services/billing/store_bridge.h"
#include "services/firebase_helper.h"

namespace game {
namespace {

using Status = BillingPurchaseStatus;

struct Deliveries {
    BillingPurchase::Callback deliver;
    std::set<std::string> transactions;  ///< The payments that have been reported in this run.
    std::vector<std::string> unsaved;    ///< Granted, and still kept by the store.
};

Deliveries& deliveries() {
    return runtime::Singleton<Deliveries>::get();
}

// Asking also records the transaction, so ask once per report: the first call for an identifier
// gives false, the next gives true. A payment without an identifier never counts as repeated.
bool isRepeatedPayment(const Product& product) {
    return !product.transactionId.empty() && !deliveries().transactions.insert(product.transactionId).second;
}

// The catalogue knows a product by the name that the game asks for, which the store's identifier need not be.
std::string nameOf(const Product& product) {
    return product.name.empty() ? product.id : product.name;
}

// Not the record's product if the kit names one: a second purchase may have replaced the record since.
std::string reportedProduct(const Product& product) {
    const std::string name = nameOf(product);
    return name.empty() ? _billing_purchase().sku.str() : name;
}

// The receipt comes from the product, since the purchase record does not belong to this payment.
void deliverUnasked(const char* event, const std::string& sku, const Product& product) {
    Analytics::logFlurryEvent(event, sku, FirebaseHelper::getUserId());
    deliveries().deliver(Status::Success, {sku.c_str(), product.receiptCipheredPayload.c_str(), false,
                                           static_cast<intptr_t>(Status::Success)});
}

// Does not use purchase.event, which would name the record's product instead of the reported one.
// The sku and the callback stay in the record afterwards.
void reportOutcome(const char* event, Status status, const Product& product) {
    const std::string sku = reportedProduct(product);
    BillingPurchase& purchase = _billing_purchase();
    Analytics::logFlurryEvent(event, sku, FirebaseHelper::getUserId());
    purchase.callback(status, {sku.c_str(), purchase.receipt.c_str(), false, static_cast<intptr_t>(status)});
    purchase.status = status == Status::Success ? Status::Success : Status::None;
}

void reportSuccess(const Product& product) {
    constexpr char kEvent[] = "billing_success";
    // A repeat ends here, before the analytics event, so neither the game nor the statistics see a
    // payment twice.
    if (isRepeatedPayment(product)) return;
    if (_billing_purchase().sku.empty()) {
        deliverUnasked(kEvent, reportedProduct(product), product);
    } else {
        reportOutcome(kEvent, Status::Success, product);
    }
}

// The handlers capture the product by value, because the task may run after the kit's call has
// returned and its reference has gone.
class IAPL : public PurchaseListener {
    void onSuccess(const Product& product) override {
        runtime::runOnMainThread([product] { reportSuccess(product); });
    }

    void onFailure(const Product& product, const std::string&) override {
        runtime::runOnMainThread([product] { reportOutcome("billing_failure", Status::Failed, product); });
    }

    void onCanceled(const Product& product) override {
        runtime::runOnMainThread([product] { reportOutcome("billing_cancel", Status::Cancelled, product); });
    }

    void onRestored(const Product& product) override {
        // A restored payment goes to `deliver` even while a purchase is in progress. It shares the
        // transaction list with onSuccess, so a payment reported both ways is delivered once.
        runtime::runOnMainThread([product] {
            if (!isRepeatedPayment(product)) deliverUnasked("billing_restored", nameOf(product), product);
        });
    }

    void onRestoreComplete(bool, const std::string& message) override {
        KAVREL_TRACE("restore iap: %s", message.c_str());
    }
};

}  // namespace

// The callback and the empty record must be in place before the store is asked to restore, as that
// can bring reports. The listener is static because the store keeps a pointer to it.
void billing_init(BillingPurchase::Callback deliver) {
    deliveries().deliver = deliver;
    _billing_purchase().reset();
    _billing_platform_init();

    static IAPL listener;
    PurchasePlugin& store = Host::purchases();
    store.setDebug(false);
    store.init();
    store.setListener(&listener);
    store.refresh();
    store.restore();
}

// An identifier that is too long is dropped without any call to `callback`. The record is filled
// before Started is reported from it, and the store is asked last, so Started comes before the
// outcome.
void billing_purchase(std::string_view sku, BillingPurchase::Callback callback, bool pending) {
    if (!checkProductId(sku)) return;
    const std::string name(sku);
    BillingPurchase& purchase = _billing_purchase();
    purchase.sku = name;
    purchase.callback = callback;
    purchase.pending = pending;
    purchase.event(Status::Started);
    Host::purchases().purchase(name);
}

void billing_note_granted(std::string sku) {
    deliveries().unsaved.push_back(std::move(sku));
}

// The list is emptied before the loop, so a grant noted meanwhile waits for the next save. A
// product granted twice is in the list twice and is consumed twice.
void billing_consume_granted() {
    for (const std::string& sku : std::exchange(deliveries().unsaved, {})) Host::purchases().consume(sku);
}

void billing_request_store_prices(StorePricesCallback callback, void* user) {
    _billing_platform_request_store_prices(callback, user);
}

void billing_request_store_purchases(StorePurchasesCallback callback, void* user) {
    _billing_platform_request_store_purchases(callback, user);
}

void _billing_request_remote_nonce(void (*callback)(int error, const char* nonce)) {
    callback(0, settings::kPurchaseNonce);
}

}  // namespace game
