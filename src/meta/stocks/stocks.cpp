/*
 * Looks up the entries of an inventory and changes their amounts. Consuming, granting and checked
 * spending all turn into a signed delta for add(), which limits it, then either splits it between
 * the parts of a composite stock or writes the entry and stamps it with the current time. Reading
 * a composite can append entries for its parts, so even a query may grow the inventory.
 */
#include "meta/stocks/stocks.h"

#include <algorithm>
#include <limits>
#include <string>

#include "meta/clock.h"
#include "meta/presentation.h"
#include "meta/stocks/stock_ids.h"
#include "meta/stocks/unlimited_lives.h"
#include "records/economy/stock_kinds.h"
#include "resources/config_manager.h"
#include "services/analytics.h"
#include "services/firebase_helper.h"

namespace game {
namespace {

// Saturates where a plain cast would wrap: -3 gives 0, and 4294967295 + 10 gives 4294967295.
uint32_t clampAmount(int64_t amount) {
    return static_cast<uint32_t>(std::clamp<int64_t>(amount, 0, std::numeric_limits<uint32_t>::max()));
}

// Goes by the text of the id, so a kind other than kGold whose name contains "gold" is reported
// too.
void reportGold(const StockAmount& gain) {
    if (Analytics::id2str(gain.proto_id).find("gold") != std::string::npos) {
        Analytics::logFlurryEvent("get gold", std::to_string(gain.amount), FirebaseHelper::getUserId());
    }
}

}  // namespace

Stock Stock::create(const DataStock& data) {
    Stock stock;
    stock._proto = ConfigManager::getInstance().find<ProtoStock>(data.id);
    stock._data = data;
    return stock;
}

void Stock::resetGivenTime() {
    _data.mtime = get_time();
}

Stock* Stocks::find_by_id(ConfigId id) {
    auto found = std::ranges::find_if(_entries, [id](const Stock& stock) { return stock.getData().id == id; });
    return found == _entries.end() ? nullptr : &*found;
}

Stock& Stocks::find_or_create(ConfigId id) {
    if (Stock* stock = find_by_id(id)) return *stock;
    if (id == 0) KAVREL_ERROR("Assert failed: find_or_create: the id is 0");
    // Appending to a deque leaves references to its elements valid. addToComposite() needs that:
    // it holds the bonus entry while the real one may be made.
    return _entries.emplace_back(Stock::create({.player_id = 0, .id = id, .amount = 0, .mtime = get_time()}));
}

bool Stocks::isEmpty() {
    // By index, because asking about a composite may append its parts.
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (get_amount(_entries[i]) != 0) return false;
    }
    return true;
}

uint32_t Stocks::get_amount(const Stock& stock) {
    const auto* composite = recordCast<ProtoCompositeStock>(stock.getProto());
    if (!composite) return stock.getData().amount;
    // Widened before adding, so that two large parts can't wrap around ahead of the clamp.
    const int64_t real = amountOf(composite->real_stock);
    return clampAmount(real + amountOf(composite->bonus_stock));
}

uint32_t Stocks::get_amount(const StockAmount& kind) {
    const Stock* stock = find_by_id(kind.proto_id);
    return stock ? get_amount(*stock) : 0;
}

uint32_t Stocks::get_max_amount(const Stock& stock) {
    return stock.getProto() ? stock.getProto()->max_amount : 0;
}

const AssetSymbol* Stocks::get_asset(ConfigId id) {
    const auto* proto = ConfigManager::getInstance().expect<ProtoBase>(id);
    return proto ? Presentation::getInstance().findSymbol(proto->image) : nullptr;
}

StockAmount Stocks::amount_make(ConfigId id, uint32_t amount) {
    return {id, amount};
}

StockAmount Stocks::amount_make(const ProtoStock& proto, uint32_t amount) {
    return {proto.id, amount};
}

StockAmount Stocks::amount_make(const Stock& stock, uint32_t amount) {
    return {stock.getData().id, amount};
}

StockAmount Stocks::amount_make(const Stock& stock) {
    return amount_make(stock, get_amount(stock));
}

void Stocks::add(Stock& stock, int64_t delta) {
    // Leaves before the time is stamped, so a change of nothing doesn't restart a period that is
    // counted from mtime.
    if (delta == 0) return;

    const int64_t held = get_amount(stock);
    // With a maximum of 5 and 3 held, a delta of 4 becomes 2. Above the maximum the difference is
    // negative, so 7 held come down to 5 even on a grant.
    if (const uint32_t max = get_max_amount(stock); max != 0) delta = std::min(delta, max - held);
    if (held + delta < 0) {
        KAVREL_ERROR("Assert failed: add: stock %u would fall below 0", stock.getData().id);
        delta = -held;
    }

    // The composite's own entry is not written; the parts carry the amounts and the times, and
    // their own maximums apply in turn.
    if (const auto* composite = recordCast<ProtoCompositeStock>(stock.getProto())) {
        addToComposite(*composite, delta);
        return;
    }
    DataStock data = stock.getData();
    data.amount = clampAmount(held + delta);
    data.mtime = get_time();
    stock.setData(data);
}

// Spends the bonus part first and takes the rest from the real one: with 3 bonus and 10 real, a
// delta of -5 becomes -3 and -2. A grant goes to the bonus part alone.
void Stocks::addToComposite(const ProtoCompositeStock& composite, int64_t delta) {
    Stock& bonus = find_or_create(composite.bonus_stock);
    const int64_t bonusDelta = std::max(delta, -int64_t{get_amount(bonus)});
    add(bonus, bonusDelta);
    add(find_or_create(composite.real_stock), delta - bonusDelta);
}

// True means only that the amount can't fall below 0; a maximum may still cut a gain short.
bool Stocks::add_check(Stock& stock, int64_t delta) {
    if (get_amount(stock) + delta < 0) return false;
    add(stock, delta);
    return true;
}

void Stocks::spend_safe(Stock& stock, int64_t amount) {
    KAVREL_ASSERT_EX(amount >= 0, "In order to add amount use stock_add");
    add(stock, -std::min<int64_t>(amount, get_amount(stock)));
}

void Stocks::consume(const StockAmount& amount) {
    // A zero amount must not make an entry. A shortfall is logged by add() and empties the stock,
    // so callers check first.
    if (amount.amount != 0) add(find_or_create(amount.proto_id), -int64_t{amount.amount});
}

void Stocks::materialize(const StockAmount& amount) {
    // Reports the amount as granted, before add() cuts it to a maximum.
    reportGold(amount);
    // The grant restarts the clock, which would bring a period that has run out back to life.
    if (amount.proto_id == kUnlimitedLives) endExpiredUnlimitedLives(*this);
    add(find_or_create(amount.proto_id), amount.amount);
}

}  // namespace game
