/*
 * Starts an attempt at a level, which costs a life unless it is free or unlimited lives are
 * running.
 */
#include "meta/game_helpers.h"
#include "meta/navigator.h"
#include "meta/stocks/unlimited_lives.h"
#include "records/board/level.h"

namespace game {

bool GameHelpers::startLevel(const ConfLevel& level, const ConfChapter* chapter, bool free, bool fromDailyQuests) {
    Game& game = Game::getInstance();
    // Expired unlimited lives are ended first, so that they cannot make this attempt free.
    update_unlim_life();
    const bool costsALife = !free && !unlimitedLivesLeft(game.getStocks());
    // Without a life to spend, nothing is opened or saved.
    if (costsALife && !game.spendLife()) return false;

    Navigator::getInstance().openLevel({&level, chapter, fromDailyQuests, getLevelNum(level.id)});
    game.save();
    return true;
}

uint32_t GameHelpers::getUnlimLifeCounter() {
    return unlimitedLivesLeft(Game::getInstance().getStocks()).value_or(0);
}

void update_unlim_life() {
    endExpiredUnlimitedLives(Game::getInstance().getStocks());
}

}  // namespace game
