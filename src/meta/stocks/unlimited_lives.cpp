#include "meta/stocks/unlimited_lives.h"

#include "meta/clock.h"
#include "meta/stocks/stock_ids.h"
#include "meta/stocks/stocks.h"
#include "records/economy/stock_kinds.h"

namespace game {

std::optional<uint32_t> unlimitedLivesLeft(Stocks& stocks) {
    const Stock& periods = stocks.find_or_create(kUnlimitedLives);
    if (stocks.get_amount(periods) == 0) return std::nullopt;

    const auto& kind = ConfigManager::getInstance().require<ProtoRealMoneyItem>("@resource/life_unlim");
    // Negative when the clock has been set back since the period began, which must not cost the player a paid unit.
    const int64_t elapsed = int64_t{get_time()} - periods.getData().mtime;
    if (elapsed > kind.ttl) return std::nullopt;
    return static_cast<uint32_t>(kind.ttl - elapsed);
}

void endExpiredUnlimitedLives(Stocks& stocks) {
    if (!unlimitedLivesLeft(stocks)) stocks.economicsSpend(StockAmount{kUnlimitedLives, 1});
}

}  // namespace game
