/*
 * Plays whole games without a display and sums up their outcomes. playGame settles a new board,
 * lets a Player choose until the game is over or a turn does not end, and then reads the result
 * from the grid. playStages spreads the stages over threads, one tally for each stage.
 */
#include "playtest/trial.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "board/headless_board.h"
#include "board/rule.h"
#include "board/stars.h"
#include "playtest/player.h"

namespace playtest {
namespace {

using namespace game;

bool isShortOfScore(const GridData& grid) {
    const std::vector<int> goals = grid.getGoalCounters();
    // Counters hold what is left, so a maximum of 0 means all goals are met. The check for
    // emptiness comes first because max needs at least one element.
    return !goals.empty() && std::ranges::max(goals) == 0 && !grid.isWin();
}

}  // namespace

Outcome playGame(const ConfGrid& stage, uint32_t seed) {
    Outcome outcome;
    HeadlessBoard board(&stage, seed);
    // Subscribed before the board settles, so shuffles during settling count too.
    board.dispatcher().subscribe(
        [&](const EventData& event) { outcome.shuffles += event.getType() == EventKind::Shuffle; });
    const GridData& grid = board.grid();

    // The player's draws must not echo the board's, which start from the seed and its complement.
    constexpr int kPlayerSeedShift = 16;
    // Seeds 1 and 2 give the player 65536 and 131072.
    Player player(seed << kPlayerSeedShift);
    outcome.endless = !board.settle();
    while (!outcome.endless && !board.isOver()) {
        outcome.endless = !board.play(player.choose(grid));
        // Once true it stays true, even if the score is reached later.
        outcome.shortOfScore = outcome.shortOfScore || isShortOfScore(grid);
    }

    outcome.movesLeft = grid.getMoves();
    outcome.score = grid.getScore();
    if (grid.isWin()) {
        // Spare moves must be added before the stars are worked out, as they can lift the score to
        // another star.
        outcome.score += outcome.movesLeft * boardRules().move_cost_pts;
        outcome.stars = starsForScore(outcome.score, stage.end_condition);
    } else {
        outcome.stuck = !outcome.endless && outcome.movesLeft > 0;
    }
    return outcome;
}

void Tally::add(const Outcome& outcome) {
    ++games;
    ++byStars[outcome.stars];
    movesLeft += outcome.stars > 0 ? outcome.movesLeft : 0;
    shuffles += outcome.shuffles;
    shortOfScore += outcome.shortOfScore;
    stuck += outcome.stuck;
    endless += outcome.endless;
}

std::vector<Tally> playStages(const std::vector<const ConfGrid*>& stages, uint32_t games) {
    std::vector<Tally> tallies(stages.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The atomic counter hands each index to one worker, so no two threads write to the same
        // tally and no lock is needed.
        for (size_t stage = next++; stage < stages.size(); stage = next++) {
            for (uint32_t seed = 1; seed <= games; ++seed) {
                tallies[stage].add(playGame(*stages[stage], seed));
            }
        }
    };
    // hardware_concurrency may return 0 when the number is unknown.
    std::vector<std::thread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    std::ranges::generate(workers, [&] { return std::thread(work); });
    std::ranges::for_each(workers, &std::thread::join);
    return tallies;
}

}  // namespace playtest
