// What is for sale, and at which price.
#include <algorithm>
#include <optional>

#include "host/host.h"
#include "kavrel/crc.h"
#include "kavrel/log.h"
#include "kavrel/text/fmt.h"
#include "records/economy/billing.h"
#include "resources/config_manager.h"
#include "runtime/singleton.h"
#include "services/billing/billing.h"

namespace game {
namespace {

// Looked up once, on first use. The pointer may be null, so the functions below test it.
struct Catalogue {
    const ConfBilling* conf = ConfigManager::getInstance().expect<ConfBilling>("@config/billing");
};

// Gives nullopt, not an empty text, when the store has no such product, so that billing_get_price
// can tell when to fall back on the catalogue.
std::optional<LocalPrice> storePrice(std::string_view sku) {
    const std::vector<Product> products = Host::purchases().getProducts();
    // The store's identifier may be the game's name with a prefix.
    const auto isExactly = [sku](const Product& product) { return product.id == sku || product.name == sku; };
    const auto contains = [sku](const Product& product) { return product.id.find(sku) != std::string::npos; };

    // The exact match comes first, or "gold_1" could be priced as "gold_10".
    auto found = std::find_if(products.begin(), products.end(), isExactly);
    // This pass looks at the identifier alone: "gold_1" finds "shop.gold_1" when no product
    // matches exactly.
    if (found == products.end()) found = std::find_if(products.begin(), products.end(), contains);
    if (found == products.end()) return std::nullopt;
    return get_price(*found);
}

}  // namespace

const ConfBilling* billing_get_conf() {
    return runtime::Singleton<Catalogue>::get().conf;
}

// The pointers lead into the configuration, so they must not outlive it. Without a catalogue the
// list is empty.
std::vector<const ConfBillingItem*> billing_get_items() {
    std::vector<const ConfBillingItem*> items;
    if (const ConfBilling* conf = billing_get_conf()) {
        for (const ConfBillingGroup& group : conf->groups) {
            for (const ConfBillingItem& item : group.items) items.push_back(&item);
            for (const ConfBillingItem& item : group.items_ext) items.push_back(&item);
        }
    }
    return items;
}

// If two items share an identifier, the first in the order of billing_get_items wins.
const ConfBillingItem* billing_find_item_conf(std::string_view sku) {
    for (const ConfBillingItem* item : billing_get_items()) {
        if (item->id == sku) return item;
    }
    return nullptr;
}

const ConfBillingGroup* billing_get_group(const char* name) {
    if (const ConfBilling* conf = billing_get_conf()) {
        for (const ConfBillingGroup& group : conf->groups) {
            // Groups carry the hash of their name, so the name is hashed the same way to compare.
            // A missing catalogue ends in the same warning as an unknown group.
            if (group.id == crc28(name)) return &group;
        }
    }
    KAVREL_WARNING("Billing group '%s' not found!!!", name);
    return nullptr;
}

// A price of "4.99" with the code "USD" becomes "USD 4.99", while "USD 4.99" stays as it is. A
// price with only a symbol gets the code as well: "$4.99" becomes "USD $4.99".
LocalPrice get_price(const Product& product) {
    const bool namesCurrency = product.price.find(product.currencyCode) != std::string::npos;
    return toLocalPrice(namesCurrency ? product.price : product.currencyCode + " " + product.price);
}

LocalPrice billing_get_local_price(std::string_view sku) {
    return storePrice(sku).value_or(LocalPrice());
}

LocalPrice billing_get_price(std::string_view sku) {
    if (const auto price = storePrice(sku)) return *price;
    const ConfBillingItem* item = billing_find_item_conf(sku);
    // The catalogue's price has two decimals and no currency, so 5 reads "5.00". A product unknown
    // to both the store and the catalogue gives an empty text.
    return item ? toLocalPrice(fmt("%.2f", item->price)) : LocalPrice();
}

}  // namespace game
