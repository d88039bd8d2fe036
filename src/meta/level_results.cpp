/*
 * Collects wins, fails and best results in maps during play and turns them into the saved level
 * and round records. Recording changes only the counters and bests; store() then moves the
 * counters into the totals, empties them and rebuilds the world's lists. load() fills the totals
 * and bests from such lists.
 */
#include "meta/level_results.h"

#include <algorithm>

#include "records/board/level.h"
#include "resources/config_manager.h"

namespace game {
namespace {

constexpr uint32_t kAllStars = 3;

/// Entries made in one save share their serial number; nothing is looked up by it.
template <class Entry>
uint32_t nextSerial(const std::vector<Entry>& stored) {
    return static_cast<uint32_t>(stored.size() + 1);
}

}  // namespace

// Counts the level as won along with its round, whereas addRoundWin() counts the round alone.
void LevelResults::addWin(ConfigId level, uint32_t round) {
    ++_roundWins[{level, round}];
    ++_levelWins[level];
}

void LevelResults::addRoundWin(ConfigId level, uint32_t round, uint32_t stars, uint32_t score) {
    Best& best = _best[{level, round}];
    // Stars and score are kept apart, so they can stem from different attempts: 3 stars with 100
    // points, then 1 star with 250, leave 3 and 250.
    best.stars = std::max(best.stars, stars);
    best.score = std::max(best.score, score);
    ++_roundWins[{level, round}];
}

void LevelResults::addFail(ConfigId level, uint32_t round) {
    ++_roundFails[{level, round}];
}

bool LevelResults::isCompleted(ConfigId level) const {
    auto totals = _levels.find(level);
    return totals != _levels.end() && totals->second.win != 0;
}

uint32_t LevelResults::stars(ConfigId level, uint32_t round) {
    // The lookup creates an entry for an unknown round, and the reference lets the line below
    // store its award there.
    uint32_t& best = _best[{level, round}].stars;
    if (best == 0 && isCompleted(level)) best = kAllStars;
    return best;
}

uint32_t LevelResults::score(ConfigId level, uint32_t round) const {
    auto best = _best.find({level, round});
    return best == _best.end() ? 0 : best->second.score;
}

void LevelResults::store(DataWorld& world) {
    // This has to come before the lists are cleared, as new totals take their serial number from
    // the old lists' size: with 4 levels stored, each new one gets 5.
    addCountersToTotals(world);

    world.collections.levels.clear();
    for (const auto& [level, totals] : _levels) world.collections.levels.push_back(totals);
    storeRounds(world.collections.rounds);
}

void LevelResults::addCountersToTotals(const DataWorld& world) {
    for (const auto& [level, wins] : _levelWins) levelTotals(level, world).win += wins;
    for (const auto& [key, wins] : _roundWins) roundTotals(key, world).win += wins;
    for (const auto& [key, fails] : _roundFails) {
        // Level fails have no counter of their own; they are summed from those of the rounds.
        levelTotals(key.first, world).fail += fails;
        roundTotals(key, world).fail += fails;
    }
    // Emptied so that the next store() does not add the same results again.
    _levelWins.clear();
    _roundWins.clear();
    _roundFails.clear();
}

DataLevel& LevelResults::levelTotals(ConfigId level, const DataWorld& world) {
    const DataLevel fresh{.id = nextSerial(world.collections.levels), .player_id = world.player.id, .level = level};
    // An existing record stays as it is; the fresh one is used only for a level without totals.
    return _levels.try_emplace(level, fresh).first->second;
}

DataRound& LevelResults::roundTotals(RoundKey key, const DataWorld& world) {
    const Best best = _best[key];
    const DataRound fresh{.id = nextSerial(world.collections.rounds),
                          .player_id = world.player.id,
                          .level = key.first,
                          .round = key.second,
                          .stars = best.stars,
                          .scores = best.score};
    return _rounds.try_emplace(key, fresh).first->second;
}

void LevelResults::storeRounds(std::vector<DataRound>& rounds) {
    rounds.clear();
    for (auto& [key, totals] : _rounds) {
        // A level that the bundle no longer has keeps what it earned: a save with fewer stars would be refused.
        if (ConfigManager::getInstance().find<ConfLevel>(totals.level)) {
            // The counters have been added by now, so the rounds of a level won since the last
            // save already count as completed here.
            totals.stars = stars(totals.level, totals.round);
            totals.scores = score(totals.level, totals.round);
        }
        // The map is ordered by level first, so a level's rounds are neighbours and the last entry
        // is the only one to compare with. Rounds with 1 star and 300 points, then 3 stars and
        // 200, become one entry with 3 and 300, under the first round's id and number.
        if (rounds.empty() || rounds.back().level != totals.level) {
            rounds.push_back(totals);
        } else {
            rounds.back().stars = std::max(rounds.back().stars, totals.stars);
            rounds.back().scores = std::max(rounds.back().scores, totals.scores);
        }
    }
}

void LevelResults::load(const DataCollections& saved) {
    for (const DataLevel& totals : saved.levels) _levels[totals.level] = totals;

    _best.clear();
    for (const DataRound& totals : saved.rounds) {
        _rounds[{totals.level, totals.round}] = totals;
        _best[{totals.level, totals.round}] = {totals.stars, totals.scores};
    }
}

}  // namespace game
