/*
 * Pays prices and grants goods and rewards on one inventory. Spending several items has no way
 * back once it has begun, so an exchange first rehearses the whole price on a copy, then pays it,
 * and gives the goods last. Buying is an exchange whose price is looked up by the id of the goods,
 * while a reward is rolled into a flat list and granted item by item.
 */
#include <algorithm>

#include "meta/stocks/stocks.h"
#include "records/economy/billing.h"
#include "resources/config_manager.h"
#include "runtime/singleton.h"

namespace game {
namespace {

// The table is looked up by name when this is constructed, not for each price.
struct PriceTable {
    const ConfGlobalCosts& conf = ConfigManager::getInstance().require<ConfGlobalCosts>("@config/global_costs");
};

const ConfCost& costToBuy(const StockAmount& goods, const char* operation) {
    const ConfCost& cost = Stocks::get_cost(goods);
    if (cost.items.empty()) KAVREL_ERROR("Assert failed: %s: stock %u has no cost", operation, goods.proto_id);
    return cost;
}

}  // namespace

bool Stocks::economicsCheckSpend(const StockAmount& price) {
    return get_amount(price) >= price.amount;
}

bool Stocks::economicsCheckSpend(std::span<const StockAmount> price) {
    // Paid from a copy, because two items may draw on one stock: by naming it twice, or through a composite.
    Stocks rehearsal = *this;
    // With 5 gold held, a price of 3 gold and 4 gold fails: the first item leaves 2 in the copy.
    // An empty price passes.
    return std::ranges::all_of(price, [&](const StockAmount& item) { return rehearsal.economicsSpend(item); });
}

bool Stocks::economicsCheckSpend(const ConfCost& price) {
    return economicsCheckSpend(std::span(price.items.begin(), price.items.end()));
}

bool Stocks::economicsSpend(const StockAmount& price) {
    if (!economicsCheckSpend(price)) return false;
    consume(price);
    return true;
}

bool Stocks::economicsSpend(const ConfCost& price) {
    for (const StockAmount& item : price.items) {
        if (!economicsSpend(item)) return false;
    }
    return true;
}

void Stocks::economicsReward(const StockAmount& amount) {
    // Skipping zero keeps an empty grant from making an entry or being reported.
    if (amount.amount != 0) materialize(amount);
}

void Stocks::economicsReward(std::span<const StockAmount> amounts) {
    for (const StockAmount& amount : amounts) economicsReward(amount);
}

void Stocks::economicsReward(const ConfReward& reward) {
    economicsReward(rewardPick(reward));
}

const ConfCost& Stocks::get_cost(const StockAmount& goods) {
    const ConfGlobalCosts& table = runtime::Singleton<PriceTable>::get().conf;
    // The first entry for the id wins; a kind that isn't listed costs default_cost.
    auto found = std::ranges::find(table.costs, goods.proto_id, &ConfGood::proto_id);
    return found == table.costs.end() ? table.default_cost : found->cost;
}

bool Stocks::economicsCanBuy(const StockAmount& goods) {
    return economicsCheckSpend(costToBuy(goods, "economicsCanBuy"));
}

bool Stocks::economicsBuy(const StockAmount& goods) {
    return economicsSpendInExchange(costToBuy(goods, "economicsBuy"), goods);
}

bool Stocks::economicsSpendInExchange(const ConfCost& price, const StockAmount& goods) {
    // The check must come first, because economicsSpend() may stop after it has taken some of the
    // items.
    if (!economicsCheckSpend(price) || !economicsSpend(price)) return false;
    materialize(goods);
    KAVREL_TRACE("ADD(proto:%d, amount:%d)", static_cast<int>(goods.proto_id), static_cast<int>(goods.amount));
    return true;
}

bool Stocks::economicsSpendInExchange(const StockAmount& price, const StockAmount& goods) {
    return economicsSpendInExchange(ConfCost{.items = {price}}, goods);
}

}  // namespace game
