/*
 * Takes and gives lives one at a time: spendLife() lowers _lifeCounter with each life, addLife()
 * gives lives back while that counter is below 0, and regenerateLives() grants those earned by
 * waiting. Whether lives are full is judged by two stocks, the lives held and their maximum.
 */
#include <algorithm>

#include "meta/clock.h"
#include "meta/game.h"
#include "services/firebase_helper.h"

namespace game {
namespace {

constexpr StockAmount kOneLife{kLife, 1};

}  // namespace

uint32_t Game::missingLives() {
    const uint32_t lives = _stocks.amountOf(kLife);
    const uint32_t max = _stocks.amountOf(kLifeMax);
    return lives < max ? max - lives : 0;
}

bool Game::grantLife() {
    const uint32_t before = _stocks.amountOf(kLife);
    _stocks.economicsReward(kOneLife);
    return _stocks.amountOf(kLife) > before;
}

bool Game::spendLife() {
    if (!_stocks.economicsSpend(kOneLife)) return false;
    --_lifeCounter;
    return true;
}

void Game::addLife() {
    if (_lifeCounter >= 0) return;
    if (missingLives() == 0) {
        // Full lives settle what is still owed, so addLife() gives nothing more until the counter
        // falls below 0 again.
        _lifeCounter = 0;
        return;
    }
    grantLife();
    ++_lifeCounter;
}

void Game::regenerateLives() {
    const uint32_t now = get_time();
    uint32_t& periodStart = _world.player.energy_regen_time;
    if (missingLives() == 0) {
        periodStart = now;
        return;
    }

    const uint32_t period = FirebaseHelper::getLifeRestoreTime();
    bool granted = false;
    while (uint64_t{periodStart} + period < now && missingLives() > 0) {
        if (!grantLife()) {
            // The stock's own maximum is below the player's, so the lives are as full as they get.
            periodStart = now;
            break;
        }
        // Moving on by one period, not to now, keeps the remainder. With a start of 1000, a period
        // of 100 and now at 1250, a player missing three lives gets two and the start becomes
        // 1200.
        periodStart += period;
        granted = true;
    }
    if (granted) save();
}

uint32_t Game::getTimeToRegenOneLife() const {
    const int64_t periodEnd = int64_t{_world.player.energy_regen_time} + FirebaseHelper::getLifeRestoreTime();
    return static_cast<uint32_t>(std::max<int64_t>(periodEnd - get_time(), 0));
}

uint32_t Game::getTimeToRegenAllLives() {
    const uint32_t missing = missingLives();
    // The first missing life needs only the rest of the running period, the others a whole one
    // each.
    return missing == 0 ? 0 : getTimeToRegenOneLife() + (missing - 1) * FirebaseHelper::getLifeRestoreTime();
}

}  // namespace game
