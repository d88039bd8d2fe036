/*
 * Carries purchases and two store queries between the game and the Java billing class. A purchase
 * first asks for a nonce, then hands product and nonce to Java; its outcome returns later through
 * native::complete and is reported to the current BillingPurchase. A query parks its callback in a
 * slot of the shared PendingQueries until Java answers. The native functions come in from the Java
 * side and move to the main thread before they touch that state.
 */
#include "services/billing/store_bridge.h"

#include <utility>

#include "host/host.h"
#include "host/java_methods.h"
#include "kavrel/log.h"
#include "kavrel/text/string_utils.h"
#include "records/economy/billing.h"
#include "runtime/main_thread.h"
#include "runtime/singleton.h"
#include "services/billing/billing.h"
#include "services/native_entry_points.h"

namespace game {
namespace {

using Status = BillingPurchaseStatus;

// The codes of the Java class.
constexpr int32_t kStoreOk = 0;
constexpr int32_t kStoreAlreadyOwned = 7;
// Reported as Status::Pending, so it ends the purchase here without counting as Failed.
constexpr int32_t kStorePending = -10002;

template <class Function>
struct Query {
    Function callback = nullptr;
    void* user = nullptr;
};

// A slot with a callback means that its query is still waiting; an empty one means that a new
// query may start.
struct PendingQueries {
    Query<StorePricesCallback> prices;
    Query<StorePurchasesCallback> purchases;
    bool purchaseStarted = false;  ///< The Java class has taken a purchase and owes its outcome.
};

PendingQueries& pending() {
    return runtime::Singleton<PendingQueries>::get();
}

// Taken out of its slot first: the callback may ask again, and an answer may come twice.
template <class Function, class... Results>
void answer(Query<Function>& slot, Results... results) {
    const Query<Function> query = std::exchange(slot, {});
    if (query.callback) query.callback(results..., query.user);
}

// An id that fails the check, or finds the list full, is left out and the rest of the list stands.
// The check comes before a ProductId is built from the text.
void append(ProductList& list, std::string_view sku) {
    if (!checkProductId(sku)) return;
    if (list.full()) {
        KAVREL_ERROR("BILLING: no room in the product list for %s", std::string(sku).c_str());
        return;
    }
    list.push_back(ProductId(sku));
}

// Goes through a ProductList so that the question to Java is held to the same id check and
// capacity as the answer in answerPurchases.
std::vector<std::string> catalogueProducts() {
    ProductList list;
    for (const ConfBillingItem* item : billing_get_items()) append(list, item->id);
    std::vector<std::string> products;
    for (const ProductId& sku : list) products.push_back(sku.str());
    return products;
}

// True when the Java class took the call.
bool startStoreCall(const JavaMethod& method, const JavaArguments& arguments) {
    const int32_t result = Host::askJava<int32_t>(method, arguments);
    if (result == kStoreOk) return true;
    // A refused call will bring no outcome, so the flag falls before the purchase is told. This
    // also covers a consumption, for which finishPurchase has left the flag set.
    pending().purchaseStarted = false;
    _billing_purchase().fatal(Status::Refused, result);
    return false;
}

void onNonce(int error, const char* nonce) {
    KAVREL_TRACE("BILLING: on nonce err %d", error);
    KAVREL_TRACE("hexnonce: %s", nonce);
    // Until Java has taken this purchase, an outcome that still arrives for an earlier one must be
    // dropped by finishPurchase.
    pending().purchaseStarted = false;
    if (error != 0) {
        _billing_purchase().fatal(Status::NoNonce);
        return;
    }
    const auto nonceValue = static_cast<int64_t>(str_nonce_from_hex(nonce));
    pending().purchaseStarted = startStoreCall(java::kPurchase, {_billing_purchase().sku.str(), nonceValue});
}

void finishPurchase(int32_t code) {
    // An outcome that is repeated, or that comes for no purchase, would pay again, or pay for whatever is on record.
    if (!pending().purchaseStarted) {
        KAVREL_WARNING("BILLING: complete %d answers no purchase", code);
        return;
    }
    // A product that was owned already is consumed, and the purchase goes on.
    pending().purchaseStarted = code == kStoreAlreadyOwned;
    BillingPurchase& purchase = _billing_purchase();
    switch (code) {
        case kStoreOk: return purchase.event(Status::Success, code);
        case kStoreAlreadyOwned: return _billing_platform_consume_purchased_item(purchase.sku.c_str());
        case kStorePending: return purchase.fatal(Status::Pending);
        default: return purchase.fatal(Status::Failed, code);
    }
}

// The list lives on this stack, so the callback may use the pointer only while it runs. After an
// error it gets null; a store with no purchases gives Ok and an empty list.
void answerPurchases(int32_t error, const std::vector<std::string>& products) {
    if (error != kStoreOk) return answer(pending().purchases, BillingError::StoreFailed, nullptr);
    ProductList owned;
    for (const std::string& sku : products) append(owned, sku);
    answer(pending().purchases, BillingError::Ok, &owned);
}

}  // namespace

void _billing_platform_init() {
    KAVREL_TRACE("BILLING: INIT");
    // Forgets a waiting price query without calling it, so that the next request is not answered
    // with Busy.
    pending().prices = {};
}

void _billing_platform_purchase_item(const char* sku) {
    KAVREL_TRACE("BILLING: starting purchase %s", sku);
    // Java is not asked yet: onNonce goes on from here, with the product taken from the current
    // BillingPurchase.
    _billing_request_remote_nonce(&onNonce);
}

void _billing_platform_consume_purchased_item(const char* sku) {
    KAVREL_TRACE("BILLING: starting consumption %s", sku);
    // The result can be ignored, since startStoreCall has already told the purchase about a
    // refusal.
    startStoreCall(java::kConsumePurchased, {std::string(sku)});
}

void _billing_platform_request_store_prices(StorePricesCallback callback, void* user) {
    if (pending().prices.callback) return callback(BillingError::Busy, user);
    // The slot is filled before Java is called, so an answer finds its callback however soon it
    // comes.
    pending().prices = {callback, user};
    Host::callJava(java::kQueryInventory, {catalogueProducts()});
}

void _billing_platform_request_store_purchases(StorePurchasesCallback callback, void* user) {
    if (pending().purchases.callback) return callback(BillingError::Busy, nullptr, user);
    pending().purchases = {callback, user};
    Host::callJava(java::kQueryPurchases);
}

LocalPrice _billing_platform_get_local_price(const char* sku) {
    return toLocalPrice(Host::askJava<std::string>(java::kGetSkuPrice, {std::string(sku)}));
}

void native::complete(int32_t code) {
    KAVREL_TRACE("BILLING: complete %d", code);
    runtime::runOnMainThread([code] { finishPurchase(code); });
}

void native::onInventory(int32_t error) {
    KAVREL_TRACE("BILLING: Inv.queried callback: %d", error);
    runtime::runOnMainThread(
        [error] { answer(pending().prices, error == kStoreOk ? BillingError::Ok : BillingError::StoreFailed); });
}

void native::onPurchasesList(int32_t error, const std::vector<std::string>& products) {
    KAVREL_TRACE("BILLING: Purchased items, err %d", error);
    // Copies the list into the task, which may run after the caller's vector is gone.
    runtime::runOnMainThread([error, products] { answerPurchases(error, products); });
}

}  // namespace game
