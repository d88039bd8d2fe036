// A stage drawn as text, over the configuration of test_kinds.h.
#pragma once

#include <string>
#include <vector>

#include "board/cell_data.h"
#include "records/board/grid.h"
#include "support/board/test_kinds.h"

namespace support {

/// One character a cell, the top row first: R G B Y P O are the chips and ? any of them; M is a multicolor, X a stone,
/// # a hole and . nothing. It starts with 10 moves, no goals, no generators, and a first star out of reach.
struct TextStage : game::ConfGrid {
    explicit TextStage(std::vector<std::string> rows);

    /// Gives a symbol its stack: the names of kinds, each followed by those of any powers that it is to carry.
    TextStage& with(char symbol, const std::vector<std::string>& stack);
    /// The symbol's legend entry, made if it is new.
    game::ConfLegend& entry(char symbol);
    /// Makes a portal of two symbols' cells.
    TextStage& portal(char entrance, char exit);
    /// Puts a generator of chips on every column.
    TextStage& refilled();
    TextStage& goal(std::string_view kind, uint32_t count);
};

/// A spawn rule that always fires.
game::ConfSpawn spawnRule(std::vector<uint32_t> kinds = {});

/// The symbol above for the cell's chip, stone or hole; o if it holds only other physical things, else a dot.
char symbolOf(const game::CellData& cell);

}  // namespace support
