// The kit's plug-in for real-money purchases.
#pragma once

#include <string>
#include <vector>

#include "host/plugin_kit.h"

namespace game {

struct Product {
    enum class Type { Consumable, NonConsumable };

    std::string name;  ///< What the game asks for.
    std::string id;    ///< What the store calls it.
    Type type = Type::Consumable;
    std::string title;
    std::string description;
    float priceValue = 0;
    std::string price;  ///< As the store would show it.
    std::string currencyCode;
    std::string receiptCipheredPayload;
    std::string receipt;
    std::string transactionId;  ///< Tells one payment from another; may be empty.
};

class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;

    virtual void onInitialized(bool /*ok*/) {}
    virtual void onSuccess(const Product&) {}
    virtual void onFailure(const Product&, const std::string& /*message*/) {}
    virtual void onCanceled(const Product&) {}
    virtual void onRestored(const Product&) {}
    virtual void onProductRequestSuccess(const std::vector<Product>&) {}
    virtual void onProductRequestFailure(const std::string& /*message*/) {}
    virtual void onRestoreComplete(bool /*ok*/, const std::string& /*message*/) {}
};

/// By itself, a store that sells nothing.
class PurchasePlugin : public Plugin<PurchaseListener> {
public:
    virtual void setDebug(bool) {}
    virtual void refresh() {}
    virtual std::vector<Product> getProducts() { return {}; }

    /// Ends in exactly one of success, failure and cancel.
    virtual void purchase(const std::string& name) {
        if (getListener()) getListener()->onFailure({.name = name}, "There is no store");
    }
    /// Reports every product that was paid for and has not been consumed.
    virtual void restore() {}
    /// One payment for the product of this name or identifier has been delivered, and the store may forget it.
    virtual void consume(const std::string& /*product*/) {}
};

}  // namespace game
