/*
 * Passes the wins, fails, stars and scores of levels through to _results, keyed by level id and
 * round, while skips are read from the limit counters instead. It also picks the one level that
 * gets the entropy boost, at a random distance from the current level, and remembers it in
 * _entropyBoostLevel.
 */
#include "kavrel/random.h"
#include "meta/game.h"
#include "meta/game_helpers.h"
#include "records/board/level.h"
#include "records/board/rule.h"

namespace game {
namespace {

/// How many levels ahead of the current one the entropy boost falls: 0 to 4, each as likely.
uint32_t drawBoostDistance() {
    constexpr uint32_t kFarthest = 4;
    constexpr uint32_t kThreeBits = 0b111;
    std::mt19937& generator = RandomUtils::getInstance().get(RandomGenerator::General);
    uint32_t distance = 0;
    do {
        // Three bits give 0 to 7, and 5, 6 and 7 are drawn again. Taking the remainder by 5
        // instead would make 0, 1 and 2 come up twice as often as 3 and 4.
        distance = generator() & kThreeBits;
    } while (distance > kFarthest);
    return distance;
}

}  // namespace

void Game::upWin(const ConfLevel& level, uint32_t round) {
    _results.addWin(level.id, round);
}

void Game::upWinRound(const ConfLevel& level, uint32_t round, uint32_t stars, uint32_t score) {
    _results.addRoundWin(level.id, round, stars, score);
}

void Game::upFail(const ConfLevel& level, uint32_t round) {
    _results.addFail(level.id, round);
}

uint32_t Game::stars4LevelRound(const ConfLevel* level, uint32_t round) {
    return level ? _results.stars(level->id, round) : 0;
}

uint32_t Game::score4LevelRound(const ConfLevel* level, uint32_t round) const {
    return level ? _results.score(level->id, round) : 0;
}

bool Game::isLevelCompleted(const ConfLevel& level) const {
    return _results.isCompleted(level.id);
}

bool Game::isLevelSkipped(const ConfLevel& level) {
    return _limits.reached({LimitKind::SkippedLevel, level.id});
}

bool Game::isLevelCompletedOrSkipped(const ConfLevel& level) {
    return isLevelCompleted(level) || isLevelSkipped(level);
}

uint32_t Game::getEntropyBoost(ConfigId level) {
    // 0 means not picked yet. The pick is kept for later calls; without a current level it stays 0
    // and the next call draws again.
    if (_entropyBoostLevel == 0) {
        const uint32_t distance = drawBoostDistance();
        if (const ConfLevel* current = GameHelpers::getCurrentLevel()) {
            _entropyBoostLevel = GameHelpers::getLevelDisplacement(current->id, distance);
        }
    }
    if (level != _entropyBoostLevel) return 0;
    return ConfigManager::getInstance().require<ConfRule>("@config/rule").level_block_entropy_boost;
}

}  // namespace game
