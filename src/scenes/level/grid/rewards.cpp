// The stars of a stage, and what they pay.
#include "board/stars.h"
#include "display/assets/asset_manager.h"
#include "meta/game.h"
#include "records/economy/jewelry.h"
#include "scenes/level/grid.h"
#include "windows/level/game_hud.h"

namespace game {

namespace {

void append(Grid::Amounts& amounts, const Grid::Amounts& more) {
    amounts.insert(amounts.end(), more.begin(), more.end());
}

}  // namespace

uint32_t Grid::getCurrentStageStars() const {
    return starsForScore(board().getScore(), *getEndConditions());
}

// Only the highest tier pays: three stars give the list for three, without those for one and two.
// No stars give an empty span. The span refers to the stage's record and copies nothing.
std::span<const ConfReward> Grid::currentStarRewards() const {
    switch (getCurrentStageStars()) {
        case 3: return stage().reward_star_3;
        case 2: return stage().reward_star_2;
        case 1: return stage().reward_star_1;
        default: return {};
    }
}

uint32_t Grid::starsRewards() {
    uint32_t material = 0;
    for (const ConfReward& reward : currentStarRewards()) {
        // Only counted, not paid: the next call picks the reward again and does the paying.
        material += getMaterialFromReward(reward);
        rewardWithoutJewerly(reward);
    }
    return material;
}

void Grid::rewardWithoutJewerly(const ConfReward& reward) {
    for (const StockAmount& item : Stocks::rewardPick(reward)) {
        // Jewelry is skipped and stays unpaid here. getJewerlyFromReward keeps just those items,
        // but from a pick of its own.
        if (!isJewerly(item.proto_id)) Game::getInstance().getStocks().economicsReward(item);
    }
}

bool Grid::isJewerly(uint32_t stockId) {
    // Zero skips the lookup and counts as no jewelry.
    const auto* record = stockId != 0 ? ConfigManager::getInstance().expect<ConfBase>(stockId) : nullptr;
    return record && record->isExactly<ProtoJewelry>();
}

Grid::Amounts Grid::getJewerlyFromReward(const ConfReward& reward) {
    Amounts items = Stocks::rewardPick(reward);
    std::erase_if(items, [](const StockAmount& item) { return !isJewerly(item.proto_id); });
    return items;
}

Grid::Amounts Grid::getCurrentStarsJewerly() const {
    Amounts jewelry;
    // Each call picks the rewards anew, so keep the result if the same items are needed twice.
    for (const ConfReward& reward : currentStarRewards()) append(jewelry, getJewerlyFromReward(reward));
    return jewelry;
}

Grid::Amounts Grid::getLoot() const {
    Amounts loot;
    // The current stage's loot comes first, as _views is ordered. Equal items are not merged: 2
    // from one stage and 3 from another stay two entries, not one of 5.
    for (const GridView& each : _views) append(loot, each.getLoot());
    return loot;
}

void Grid::updateModifiersHud() {
    _hud->setModificators(board().getModificators());
}

uint32_t getMaterialFromReward(const ConfReward& reward) {
    for (const StockAmount& item : Stocks::rewardPick(reward)) {
        // The first entry of material settles the result; a pick without one gives 0.
        if (item.proto_id == kMaterial) return item.amount;
    }
    return 0;
}

const AssetSymbol* ASSET_SYMBOL(const std::string& library, const std::string& linkId) {
    return AssetManager::getInstance().getAssetSymbol(library, linkId);
}

}  // namespace game
