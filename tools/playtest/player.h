// A simple player, for the playtester and for tests that must win levels.
#pragma once

#include <optional>

#include "board/board_random.h"
#include "board/grid_data.h"

namespace playtest {

/// Takes the move that does most for the goals at once. It sees only what is on the board, plans nothing, and leaves
/// the board and its generators untouched.
class Player {
public:
    /// The seed decides between moves of nearly equal worth.
    explicit Player(uint32_t seed) : _whims(seed) {}

    /// One of the board's possible moves, of which there must be some.
    const game::Move& choose(const game::GridData& grid);

private:
    game::RandomSequence _whims;
};

/// From the step's cell to swap to the lit cell beside it. None for a card, or for a booster that takes one cell.
std::optional<game::EventData::Swap> tutorialSwap(const game::ConfTutorialStep& step);

}  // namespace playtest
