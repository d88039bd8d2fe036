// Stands in for the store: it lists the catalogue's products and approves a purchase without any payment. Like a real
// store it remembers, across runs, what has been bought and not yet consumed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "desktop/stand_ins/replies.h"
#include "host/purchase_plugin.h"

namespace game {

class LocalStore : public PurchasePlugin {
public:
    /// The ledger is a text file with one product identifier a line.
    LocalStore(std::string ledgerPath, Replies& replies);

    void refresh() override;
    std::vector<Product> getProducts() override { return _products; }
    void purchase(const std::string& name) override;
    void restore() override;
    void consume(const std::string& product) override;

private:
    Product payment(const std::string& name);
    /// Adds the product to what is owned if the ledger can be written; a failure is logged.
    bool record(const Product& product);
    bool writeLedger() const;

    std::string _ledgerPath;
    Replies& _replies;
    std::vector<Product> _products;
    std::vector<Product> _owned;
    uint64_t _paymentsMade = 0;
};

}  // namespace game
