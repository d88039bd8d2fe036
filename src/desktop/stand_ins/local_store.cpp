/*
 * Keeps the owned products in memory and in a ledger file that is rewritten whole after each
 * change. A purchase goes through only for a product listed by an earlier refresh, and only once
 * the ledger has been written. Listeners are answered through Replies, with products copied into
 * the reply.
 */
#include "desktop/stand_ins/local_store.h"

#include <algorithm>
#include <sstream>

#include "kavrel/log.h"
#include "kavrel/text/fmt.h"
#include "records/economy/billing.h"
#include "runtime/files.h"
#include "services/billing/billing.h"

namespace game {
namespace {

// The predicate refers to the name without copying it, so it must not outlive the string passed
// in.
auto named(const std::string& name) {
    return [&name](const Product& product) { return product.name == name; };
}

}  // namespace

LocalStore::LocalStore(std::string ledgerPath, Replies& replies)
    : _ledgerPath(std::move(ledgerPath)), _replies(replies) {
    std::istringstream ledger(runtime::readFile(_ledgerPath).value_or(""));
    for (std::string name; std::getline(ledger, name);) {
        // A product owned twice stands on two lines and is loaded as two payments. Transaction
        // numbers are given afresh each run: after two ledger lines the next purchase gets 3.
        if (!name.empty()) _owned.push_back(payment(name));
    }
}

void LocalStore::refresh() {
    _products.clear();
    for (const ConfBillingItem* item : billing_get_items()) {
        _products.push_back({.name = item->id.str(),
                             .id = item->id.str(),
                             .title = item->title.str(),
                             .priceValue = item->price,
                             .price = fmt("$%.2f", item->price)});
    }
}

void LocalStore::purchase(const std::string& name) {
    PurchaseListener* listener = getListener();
    if (!listener) return;
    const Product product = payment(name);
    const bool isListed = std::any_of(_products.begin(), _products.end(), named(name));

    // A purchase that the ledger does not hold would be gone at the next start, so it is declined.
    if (isListed && _replies.succeeds(Request::Purchase) && record(product)) {
        _replies.send(Request::Purchase, [listener, product] { listener->onSuccess(product); });
    } else if (_replies.script(Request::Purchase).outcome == Outcome::Cancel) {
        _replies.send(Request::Purchase, [listener, product] { listener->onCanceled(product); });
    } else {
        _replies.send(Request::Purchase, [listener, product] { listener->onFailure(product, "Declined"); });
    }
}

void LocalStore::restore() {
    PurchaseListener* listener = getListener();
    if (!listener) return;
    const bool ok = _replies.succeeds(Request::Restore);
    // The reply holds a copy of the list, so a listener may consume a product while the loop is
    // still going through it. Completion is reported after the last product, and a failed restore
    // reports no products.
    _replies.send(Request::Restore, [listener, ok, owned = ok ? _owned : std::vector<Product>()] {
        for (const Product& product : owned) listener->onRestored(product);
        listener->onRestoreComplete(ok, ok ? "done" : "failed");
    });
}

void LocalStore::consume(const std::string& product) {
    // Removes one payment only: of two equal purchases the later one remains to be consumed.
    const auto oldest = std::find_if(_owned.begin(), _owned.end(), named(product));
    if (oldest == _owned.end()) return;
    _owned.erase(oldest);
    writeLedger();
}

Product LocalStore::payment(const std::string& name) {
    return {.name = name, .id = name, .transactionId = std::to_string(++_paymentsMade)};
}

bool LocalStore::record(const Product& product) {
    // The product is added first because the ledger is written from the whole list; if writing
    // fails it is taken off again, and memory keeps matching what was owned before.
    _owned.push_back(product);
    if (writeLedger()) return true;
    _owned.pop_back();
    return false;
}

bool LocalStore::writeLedger() const {
    std::string ledger;
    for (const Product& product : _owned) ledger += product.name + "\n";
    if (runtime::writeFile(_ledgerPath, ledger) != runtime::WriteResult::Written) {
        KAVREL_ERROR("Could not write the list of purchases %s", _ledgerPath.c_str());
        return false;
    }
    return true;
}

}  // namespace game
