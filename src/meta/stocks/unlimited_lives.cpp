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
    const auto period = static_cast<uint32_t>(kind.ttl);
    const uint32_t elapsed = get_time() - periods.getData().mtime;
    if (elapsed > period) return std::nullopt;
    return period - elapsed;
}

void endExpiredUnlimitedLives(Stocks& stocks) {
    if (!unlimitedLivesLeft(stocks)) stocks.economicsSpend(StockAmount{kUnlimitedLives, 1});
}

}  // namespace game
