// The lines of chips that run through a cell, on the board as it is or as it would be after a swap.
#pragma once

#include <vector>

#include "records/board/patterns.h"

namespace game {

class CellData;
class ObjectData;

/// One line.
struct PatternInfo {
    EnumPatternType::Value type;
    uint32_t length;

    bool operator==(const PatternInfo&) const = default;
};

/// A search changes the board: it leaves the cells that it walked from asleep.
struct CombinationInfo {
    CombinationInfo() = default;
    CombinationInfo(ObjectData* of, CellData* start, CellData* other, bool alike) { search(of, start, other, alike); }

    /// Finds the lines through `start`, as if `of` stood there, and says whether there are any. No line passes through
    /// `other`, the cell that a swap would take `of` from. The lists keep their room from one search to the next.
    bool search(ObjectData* of, CellData* start, CellData* other, bool alike);

    ObjectData* object = nullptr;
    std::vector<CellData*> cells;  ///< The start, the other cell if there is one, then the rest of the lines.
    std::vector<PatternInfo> lines;
    /// True: lines of the object's kind, and the lines that cross them. False: only room for one line, of any chips.
    bool sameKind = true;
    uint32_t count = 0;  ///< The lengths of the lines, added up.
};

/// Adds the row and the column through `start` where they are long enough, and goes on from their cells.
void walk_combination_lines(CellData& start, CombinationInfo& combination);

}  // namespace game
