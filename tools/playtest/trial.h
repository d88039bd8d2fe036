// Games of a stage on the real board, and what they add up to.
#pragma once

#include <array>

#include "records/board/grid.h"

namespace playtest {

/// How one game went.
struct Outcome {
    uint32_t stars = 0;  ///< 0 for a loss.
    uint32_t score = 0;  ///< With what a win's spare moves earn.
    uint32_t movesLeft = 0;
    uint32_t shuffles = 0;
    bool shortOfScore = false;  ///< The goals were met before the winning score was.
    bool stuck = false;         ///< Lost with moves to spare.
    bool endless = false;       ///< A turn ran over its step budget.
};

/// Without boosters or tutorial. The seed decides the whole game.
Outcome playGame(const game::ConfGrid& stage, uint32_t seed);

/// The sum of many outcomes.
struct Tally {
    void add(const Outcome& outcome);
    uint32_t wins() const { return games - byStars[0]; }
    double percent(uint32_t count) const { return 100.0 * count / games; }
    double winRate() const { return percent(wins()); }

    uint32_t games = 0;
    std::array<uint32_t, 4> byStars{};
    uint32_t movesLeft = 0;  ///< Of the wins.
    uint32_t shuffles = 0;
    uint32_t shortOfScore = 0;
    uint32_t stuck = 0;
    uint32_t endless = 0;
};

/// A tally for each stage, of the games with seeds from 1 to `games`. Plays on all cores.
std::vector<Tally> playStages(const std::vector<const game::ConfGrid*>& stages, uint32_t games);

}  // namespace playtest
