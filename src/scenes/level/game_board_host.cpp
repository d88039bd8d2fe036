/*
 * Answers the board's requests by passing them on to the stocks, the game and the game helpers,
 * with no state of its own.
 */
#include "scenes/level/game_board_host.h"

#include "meta/game.h"
#include "meta/game_helpers.h"

namespace game {

std::vector<StockAmount> GameBoardHost::rewardPick(const ConfReward& reward) {
    return Stocks::rewardPick(reward);
}

void GameBoardHost::lendTutorialBooster(uint32_t boosterId) {
    Stocks& lent = Game::getInstance().getTutorialStocks();
    // Emptied first, so two loans in a row leave one booster and not two.
    lent.reset();
    lent.economicsReward(Stocks::amount_make(boosterId, 1));
}

const ConfModifiers* GameBoardHost::getConfModifiers() {
    return GameHelpers::getConfModifiers();
}

const ConfRarity* GameBoardHost::getRarity(const ProtoJewelry& jewelry) {
    return GameHelpers::get_rarity(jewelry);
}

}  // namespace game
