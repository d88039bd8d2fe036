/*
 * Tests the construction mark before the stocks; a condition with token 0 asks the player for
 * nothing.
 */
#include "meta/conditions.h"

#include "meta/game.h"
#include "records/economy/conditions.h"

namespace game {

bool Conditions::check(const ConfCondition& condition) {
    if (condition.under_construction == 1) return false;
    return condition.token == 0 || Game::getInstance().getStocks().amountOf(condition.token) > 0;
}

}  // namespace game
