// The moves that the player has, and the shuffle for when there are none.
#include <algorithm>
#include <array>
#include <span>

#include "board/board_random.h"
#include "board/lists.h"
#include "board/rule.h"
#include "board/traversal.h"
#include "records/board/power.h"

namespace game {
namespace {

constexpr int kSpecialSwapWeight = 4;
constexpr int kSwappedGoalWeight = 2;
constexpr int kSweepingPowerWeight = 2;
constexpr int kOtherPowerWeight = 1;
constexpr int kGoalInLineWeight = 3;

/// In a row, without input opening between them.
constexpr uint32_t kMostShuffles = 16;

bool isSweeping(const ConfPower* power) {
    return power->action == EnumPowerAction::TransformAlike || power->action == EnumPowerAction::HitBoard;
}

int weightOfPowers(const PowerList& powers) {
    // Sweeping powers alone weigh 2, others alone 1, and a mixture 3, however many there are. An
    // empty list weighs 0, since any_of is false and all_of is true for it.
    return (std::ranges::any_of(powers, isSweeping) ? kSweepingPowerWeight : 0) +
           (std::ranges::all_of(powers, isSweeping) ? 0 : kOtherPowerWeight);
}

/// The cell's chip if the player could move it.
ObjectData* freeChip(const CellData* cell, bool withoutGrow) {
    // Accepts null, so neighbours beyond the edge of the board can be passed in unchecked.
    return cell && cell->isMovable() ? cell->getCombinationObject(withoutGrow) : nullptr;
}

std::vector<uint32_t> kindsThatFillALine(const KindCounts& counts) {
    std::vector<uint32_t> kinds;
    for (const auto& [kind, count] : counts) {
        // With a minimum length of 3, counts of 2 and 3 for two kinds leave only the second.
        if (count >= boardRules().combination_min_length) {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

/// A step along a row or column, and a step aside from it.
struct Offset {
    int along;
    int aside;
};

// Where a third chip is one swap away from two that stand side by side, or a cell apart. Counted from the first.
constexpr std::array<Offset, 6> kCompletePair = {{{3, 0}, {2, 1}, {2, -1}, {-2, 0}, {-1, 1}, {-1, -1}}};
// The matching chips are at 0 and 2, so the third must come in from either side of 1.
constexpr std::array<Offset, 2> kFillGap = {{{1, 1}, {1, -1}}};

/// Scans one row or column, whose cells `cellAt` gives by offset from its start, for pairs and gaps.
template <class CellAt>
void findNearLines(int length, CellAt cellAt, std::vector<CellPoint>& out) {
    for (int along = 0; along < length; ++along) {
        // The result is used without a check, so cellAt must give a cell for every step from 0 to
        // length - 1. Only at the offsets tried below may it return null.
        const ObjectData* chip = cellAt(Offset{along, 0})->getCombinationObject();
        const auto alikeAt = [&](Offset offset) -> CellData* {
            CellData* cell = cellAt(Offset{along + offset.along, offset.aside});
            const ObjectData* other = cell ? cell->getCombinationObject() : nullptr;
            return chip && other && *other == *chip ? cell : nullptr;
        };
        const auto collect = [&](std::span<const Offset> offsets) {
            for (Offset offset : offsets) {
                if (CellData* cell = alikeAt(offset)) {
                    // A cell that completes more than one pair is added for each of them, so the
                    // output may hold the same position twice.
                    cell->offBooster();
                    out.push_back(cell->getPosition());
                }
            }
        };
        if (alikeAt({1, 0})) {
            // For a pair at 4 and 5 this looks at 7 and 2 in the line, and at both sides of 6 and
            // 3.
            collect(kCompletePair);
            // The second chip of the pair is skipped as a start. A gap from it to the cell two
            // steps on is covered already: for a pair at 0 and 1, the cells it would try are 3 and
            // both sides of 2.
            ++along;
        } else if (alikeAt({2, 0})) {
            collect(kFillGap);
        }
    }
}

}  // namespace

void GridData::fillMoves() {
    _possibleMoves.clear();
    for (CellData& cell : ReadingOrder(*this)) {
        // Looking only right and down meets each pair of adjacent cells once. Line moves below try
        // all neighbours instead, since it matters there which of the two chips completes the
        // line.
        addSpecialSwapMove(cell, cell.getRight());
        addSpecialSwapMove(cell, cell.getBottom());
    }
    for (CellData& cell : ReadingOrder(*this)) {
        for (CellData* neighbour : cell.getNeighbors()) {
            addLineMove(cell, neighbour);
        }
    }
}

void GridData::addSpecialSwapMove(CellData& from, CellData* to) {
    ObjectData* moved = from.getMovableObject();
    ObjectData* displaced = to ? to->getMovableObject() : nullptr;
    // The roles are checked before the table, so a pair that they rule out costs no search through
    // the entries.
    if (!moved || !displaced || !_swapRoles.mayFit(*moved, *displaced) || findSpecialSwap(moved, displaced).empty()) {
        return;
    }
    // A stack with one object that is a goal and has a sweeping power gives 4 + 2 + 2 = 8. Only
    // the stack of the cell moved from adds to the weight.
    int weight = kSpecialSwapWeight;
    for (const ObjectData* object : from.getStack()) {
        weight += (isInGoals(*object) ? kSwappedGoalWeight : 0) + weightOfPowers(object->getPowers());
    }
    _possibleMoves.push_back({&from, to, {}, weight});
}

void GridData::addLineMove(CellData& from, CellData* to) {
    ObjectData* chip = freeChip(&from, false);
    const ObjectData* displaced = freeChip(to, false);
    // Exchanging two alike chips would change nothing, so that is ruled out before the search. The
    // search asks what the chip would complete in the neighbour's cell after leaving its own.
    if (!chip || !displaced || *chip == *displaced || !_probe.search(chip, to, &from, true)) {
        return;
    }
    // The probe's first two cells are the swapped ones.
    Move move{&from, to, {_probe.cells.begin() + 2, _probe.cells.end()}, static_cast<int>(_probe.count)};
    const auto holdsGoal = [this](const CellData* cell) {
        return std::ranges::any_of(cell->getStack(), [this](const ObjectData* object) { return isInGoals(*object); });
    };
    // Added once, however many cells hold goals: a probe count of 4 with a goal in the line weighs
    // 7. The swapped cells are not looked at.
    if (std::ranges::any_of(move.cells, holdsGoal)) {
        move.weight += kGoalInLineWeight;
    }
    _possibleMoves.push_back(std::move(move));
}

bool GridData::haveShuffleSolution() {
    KindCounts freeChips;
    for (const CellData& cell : _cells) {
        if (const ObjectData* chip = freeChip(&cell, true)) {
            freeChips.add(chip->getKindId());
        }
    }
    // The cheap tests come first, and asking for a single slot spares the search for the rest once
    // one is found.
    return _shuffleCount < kMostShuffles && !kindsThatFillALine(freeChips).empty() && !findShuffleSlots(1).empty();
}

/// A slot is a cell and the rest of a line that a move out of that cell would complete, were they all of one kind.
std::vector<std::vector<CellData*>> GridData::findShuffleSlots(size_t most) {
    std::vector<std::vector<CellData*>> slots;
    for (CellData& cell : ReadingOrder(*this)) {
        ObjectData* chip = freeChip(&cell, true);
        for (CellData* neighbour : cell.getNeighbors()) {
            // The size is tested first, so after the last wanted slot the loops run on without any
            // further search.
            if (slots.size() < most && chip && freeChip(neighbour, true) &&
                _probe.search(chip, neighbour, &cell, false)) {
                // Only the first of the two swapped cells is dropped here, while addLineMove drops
                // both. The cell that the move starts from has to stay, as it too must receive a
                // chip of the chosen kind.
                slots.emplace_back(_probe.cells.begin() + 1, _probe.cells.end());
            }
        }
    }
    return slots;
}

// Call it only after haveShuffleSolution has said yes, as the code needs a slot to work with. All
// choices draw from the same random sequence in a fixed order, so moving a draw would change the
// outcome of those after it.
void GridData::shuffleGrid() {
    RandomSequence& draws = random().rules;
    const uint32_t kind = draws.pick(kindsThatFillALine(countingCombinationChips()));
    std::vector<CellData*> donors = cellsWhere([kind](const CellData& cell) {
        const ObjectData* chip = freeChip(&cell, true);
        return chip && chip->getKindId() == kind;
    });
    draws.shuffle(donors);

    std::vector<std::vector<CellData*>> slots = findShuffleSlots(SIZE_MAX);
    KAVREL_ASSERT(!slots.empty());
    draws.shuffle(slots);
    std::vector<CellData*>& slot = slots.front();
    std::erase_if(slot, [&](CellData* cell) { return contains(donors, cell) || !cell->isMovable(); });

    for (size_t i = 0; i < std::min(slot.size(), donors.size()); ++i) {
        swp(*slot[i], *donors[i]);
    }
    // haveShuffleSolution compares this with kMostShuffles, so after 16 it refuses another until
    // the count has been set back.
    ++_shuffleCount;
}

// Appends to the output without clearing it and returns only how many positions this call added.
int GridData::find_moves_exp(std::vector<CellPoint>& out) {
    const size_t before = out.size();
    for (int y = 0; y < _height; ++y) {
        // In a row, along runs over x and aside over y; the columns below exchange the two, so one
        // scan serves both.
        const auto inRow = [&](Offset at) { return getCell(at.along, y + at.aside); };
        findNearLines(_width, inRow, out);
    }
    for (int x = 0; x < _width; ++x) {
        const auto inColumn = [&](Offset at) { return getCell(x + at.aside, at.along); };
        findNearLines(_height, inColumn, out);
    }
    return static_cast<int>(out.size() - before);
}

}  // namespace game
