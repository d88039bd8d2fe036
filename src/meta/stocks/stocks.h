// An inventory, with the operations of the economy: checking, spending, granting, and rolling rewards.
#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "records/base/proto_stock.h"
#include "records/base/reward.h"
#include "records/save/data_collections.h"

namespace game {

class AssetSymbol;
struct ProtoCompositeStock;

/// What the player has of one kind of thing.
class Stock {
public:
    static Stock create(const DataStock& data);

    /// Null when the configuration has no stock of this id.
    const ProtoStock* getProto() const { return _proto; }
    const DataStock& getData() const { return _data; }
    void setData(const DataStock& data) { _data = data; }
    void resetGivenTime();

private:
    const ProtoStock* _proto = nullptr;
    DataStock _data;
};

/// Entries are made on first use and stay where they are, even at amount 0, until reset().
class Stocks {
public:
    using Amounts = std::vector<StockAmount>;

    // Entries

    Stock* find_by_id(ConfigId id);
    Stock& find_or_create(ConfigId id);
    const std::deque<Stock>& getAll() const { return _entries; }
    void reset() { _entries.clear(); }
    /// True when every entry holds 0.
    bool isEmpty();

    /// A composite stock holds the sum of its two parts.
    uint32_t get_amount(const Stock& stock);
    /// What is held of that kind; makes no entry.
    uint32_t get_amount(const StockAmount& kind);
    /// What is held of that kind; makes its entry.
    uint32_t amountOf(ConfigId id) { return get_amount(find_or_create(id)); }
    /// 0 means no limit.
    static uint32_t get_max_amount(const Stock& stock);
    /// The kind's picture, if it has one.
    static const AssetSymbol* get_asset(ConfigId id);

    static StockAmount amount_make(ConfigId id, uint32_t amount);
    static StockAmount amount_make(const ProtoStock& proto, uint32_t amount);
    static StockAmount amount_make(const Stock& stock, uint32_t amount);
    /// All that is held of it.
    StockAmount amount_make(const Stock& stock);

    // Changing amounts

    /// Stops at the kind's maximum. Going below 0 is the caller's error: it is logged, and leaves 0.
    void add(Stock& stock, int64_t delta);
    /// Changes nothing when the amount would go below 0.
    bool add_check(Stock& stock, int64_t delta);
    /// Takes the amount, or what there is of it.
    void spend_safe(Stock& stock, int64_t amount);
    void consume(const StockAmount& amount);
    /// Grants the amount, and reports gold to analytics.
    void materialize(const StockAmount& amount);

    // Spending and granting

    bool economicsCheckSpend(const StockAmount& price);
    /// Items that draw on one stock count together.
    bool economicsCheckSpend(std::span<const StockAmount> price);
    bool economicsCheckSpend(const ConfCost& price);
    bool economicsSpend(const StockAmount& price);
    /// Stops at the first item that can't be paid and gives nothing back; check the whole price first.
    bool economicsSpend(const ConfCost& price);

    void economicsReward(const StockAmount& amount);
    void economicsReward(std::span<const StockAmount> amounts);
    void economicsReward(const ConfReward& reward);

    /// The price of a kind in "@config/global_costs", whatever the amount.
    static const ConfCost& get_cost(const StockAmount& goods);
    bool economicsCanBuy(const StockAmount& goods);
    bool economicsBuy(const StockAmount& goods);
    /// Takes the whole price and gives the goods, or does neither.
    bool economicsSpendInExchange(const ConfCost& price, const StockAmount& goods);
    bool economicsSpendInExchange(const StockAmount& price, const StockAmount& goods);

    // Rolling rewards. Nothing here grants anything.

    /// What one roll of the reward yields.
    static Amounts rewardPick(const ConfReward& reward);
    /// Rolls the reward's own chance, then expands it.
    static void rewardGiven(const ConfReward& reward, Amounts& out);
    /// Expands a reward that has passed its chance: `all`, then `one_of`, then its own stock.
    static void reward2item(const ConfReward& reward, Amounts& out);
    static void rewardAddedAll(const ConfReward& reward, Amounts& out);
    static void rewardAddedOneOf(const ConfReward& reward, Amounts& out);
    /// The chance that a roll is held against.
    static int32_t mutateProbability(const ConfReward& reward);
    static StockAmount rewardGetItem(const ConfReward& reward);
    /// Appends pieces, none larger than the entry they add to, until each entry is multiplied, rounding up. A factor
    /// below 1 takes nothing away.
    static void rewardMultiply(Amounts& amounts, float factor, bool keep);

private:
    void addToComposite(const ProtoCompositeStock& composite, int64_t delta);

    std::deque<Stock> _entries;
};

}  // namespace game
