// Checks that the board on screen is the board of the model.
#pragma once

#include <gtest/gtest.h>

#include "board/grid_data.h"
#include "board_view/grid_view.h"

namespace support {

/// Holds whenever input is open and the dispatcher is not locked: every object has one view, which stands on its cell
/// and shows its kind, powers and hit points. A view that still moves, as in a hint, need only be within its cell.
testing::AssertionResult viewShowsBoard(const game::GridView& view, const game::GridData& board);

/// Whether no object's view is moving, so that viewShowsBoard() is strict about all of them.
bool isAtRest(const game::GridView& view);

}  // namespace support
