/*
 * Collects the lines of chips through a cell by stepping outwards from it along its row and its
 * column. A search seeds `cells` with the start and the optional other cell, and the walks append
 * to the same CombinationInfo. When the kind matters, cells of an accepted line are walked in
 * turn, so crossing lines join the result. Each cell is put to sleep as its walk begins, which
 * keeps the recursion from walking it again.
 */
#include "board/combination_info.h"

#include "board/cell_data.h"
#include "board/lists.h"
#include "board/rule.h"

namespace game {
namespace {

using Step = CellData* (CellData::*)() const;

// Cells already listed cannot join. This stops a line at the swap's other cell, and keeps a deeper
// walk from finding the line it came from a second time.
bool canJoin(const CellData* cell, const CombinationInfo& combination) {
    const ObjectData* chip = cell ? cell->getCombinationObject() : nullptr;
    return chip && (!combination.sameKind || *chip == *combination.object) && !contains(combination.cells, cell);
}

/// A search for room needs only one line of the least length.
bool hasEnough(const CombinationInfo& combination, uint32_t minLength) {
    return !combination.sameKind && combination.count >= minLength;
}

template <Step step>
void extend(const CellData& start, CombinationInfo& combination, uint32_t minLength) {
    for (CellData* cell = (start.*step)(); canJoin(cell, combination) && !hasEnough(combination, minLength);
         cell = (cell->*step)()) {
        combination.cells.push_back(cell);
        ++combination.count;
    }
}

template <EnumPatternType::Value type, Step first, Step second>
bool walkLine(const CellData& start, CombinationInfo& combination, uint32_t minLength) {
    if (hasEnough(combination, minLength)) {
        return true;
    }
    const size_t cellsBefore = combination.cells.size();
    // The start is already in `cells`, so only its length is counted here. With a least length of
    // 3, one joining chip on each side gives 1 + 2 = 3, and the line stands.
    const uint32_t countBefore = combination.count++;
    extend<first>(start, combination, minLength);
    extend<second>(start, combination, minLength);

    const uint32_t length = combination.count - countBefore;
    if (length < minLength) {
        // A line that is too short must leave no cells behind, or they would block later walks.
        combination.cells.resize(cellsBefore);
        combination.count = countBefore;
        return false;
    }
    combination.lines.push_back({type, length});
    for (size_t i = cellsBefore; combination.sameKind && i < combination.cells.size(); ++i) {
        // New cells may still be asleep from an earlier search, and would then be skipped by the
        // deeper walks.
        combination.cells[i]->wakeup();
    }
    return true;
}

}  // namespace

bool CombinationInfo::search(ObjectData* of, CellData* start, CellData* other, bool alike) {
    object = of;
    sameKind = alike;
    count = 0;
    lines.clear();
    cells.clear();
    cells.push_back(start);
    if (other) {
        cells.push_back(other);
    }
    walk_combination_lines(*start, *this);
    return !lines.empty();
}

void walk_combination_lines(CellData& start, CombinationInfo& combination) {
    const uint32_t minLength = boardRules().combination_min_length;
    start.sleep();
    const bool inRow =
        walkLine<EnumPatternType::Horizontal, &CellData::getLeft, &CellData::getRight>(start, combination, minLength);
    const bool inColumn =
        walkLine<EnumPatternType::Vertical, &CellData::getTop, &CellData::getBottom>(start, combination, minLength);
    if (!combination.sameKind || !(inRow || inColumn)) {
        return;
    }
    // Cells that the deeper walks add are walked by them.
    const size_t known = combination.cells.size();
    // Goes by index because the recursion appends to `cells`, which may move its storage.
    for (size_t i = 0; i < known; ++i) {
        if (!combination.cells[i]->isSleep()) {
            walk_combination_lines(*combination.cells[i], combination);
        }
    }
}

}  // namespace game
