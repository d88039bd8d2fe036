// The one real-money purchase that is in progress, and the way its statuses reach whoever started it.
#pragma once

#include <cstdint>
#include <string_view>

#include "kavrel/array.h"
#include "kavrel/fixed_string.h"

namespace game {

using ProductId = FixedString<256>;
using ProductList = Array<ProductId, 128>;
using LocalPrice = FixedString<32>;

/// The result of a query to the store.
enum class BillingError : int32_t {
    Ok = 0,
    Busy = -1,  ///< A query of the same kind still waits for its answer.
    StoreFailed = -3,
};

using StorePricesCallback = void (*)(BillingError error, void* user);
/// `owned` is null after an error.
using StorePurchasesCallback = void (*)(BillingError error, const ProductList* owned, void* user);

enum class BillingPurchaseStatus : int32_t {
    None = 0,
    Success = 1,
    Started = 2,
    NoNonce = -2,  ///< The network is down.
    Pending = -3,  ///< The store will complete it later.
    Failed = -4,
    Refused = -5,  ///< The store did not take the call.
    Cancelled = -6,
};

/// The texts last only as long as the call that passes them.
struct BillingPurchaseStatusInfo {
    const char* sku = "";
    const char* receipt = "";
    bool pending = false;  ///< The purchase re-runs one that the store had left pending.
    intptr_t detail = 0;
};

struct BillingPurchase {
    struct Callback {
        using Function = void (*)(BillingPurchaseStatus, const BillingPurchaseStatusInfo&, void* user);

        static void dummy(BillingPurchaseStatus, const BillingPurchaseStatusInfo&, void*) {}

        Callback() : Callback(&dummy) {}
        Callback(Function handler, void* userData = nullptr) : function(handler), user(userData) {}

        void operator()(BillingPurchaseStatus reported, const BillingPurchaseStatusInfo& info) const {
            function(reported, info, user);
        }

        Function function;
        void* user;
    };

    BillingPurchaseStatus status = BillingPurchaseStatus::None;  ///< The last one reported.
    ProductId sku;
    bool pending = false;
    FixedString<512> receipt;
    Callback callback;

    void reset() { *this = {}; }
    /// Reports a status and keeps the record.
    void event(BillingPurchaseStatus reported, intptr_t detail = 0);
    /// Reports a status and ends the purchase.
    void fatal(BillingPurchaseStatus reported, intptr_t detail = 0);
};

/// Main thread only.
BillingPurchase& _billing_purchase();

/// False, with a line in the log, for an identifier that is too long to be kept.
bool checkProductId(std::string_view sku);
/// As much of a price text as fits.
LocalPrice toLocalPrice(std::string_view text);

}  // namespace game
