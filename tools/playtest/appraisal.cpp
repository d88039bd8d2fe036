/*
 * Scores a possible move by adding up what it would hit, weighted by the goals still unmet. The
 * constructor notes the goals left and the cells of wanted cargo, and worthOf then sends a move
 * either to the match or to the special swap estimate. Both build on worthOfHit for objects and
 * cells, and on worthOfPowers for what blasts and lines would strike. The grid is held by
 * reference, so an Appraisal must not outlive it, and it is out of date once the board changes.
 */
#include "playtest/appraisal.h"

#include <algorithm>
#include <cmath>

#include "board/lists.h"
#include "records/board/power.h"
#include "resources/config_manager.h"

namespace playtest {
namespace {

using namespace game;

constexpr int kChip = 5;
constexpr int kGoalChip = 30;
constexpr int kObstacle = 35;
constexpr int kGoalObject = 70;
constexpr int kBeneathCargo = 40;
constexpr int kLinePower = 80;
constexpr int kGreaterPower = 140;
constexpr int kSpecialSwap = 300;
/// A low match stirs more of the board.
constexpr int kPerRowLower = 2;

bool reaches(const ConfLine& line, int dx, int dy) {
    // After the shift to the line's own start, a zero cross product means the cell is on the
    // line's axis, and a dot product of at least 0 that it is not behind. For direction (1, 0),
    // offset (3, 0) passes and (-3, 0) fails.
    dx -= line.offset_x;
    dy -= line.offset_y;
    return dx * line.y == dy * line.x && dx * line.x + dy * line.y >= 0;
}

/// Whether the power's blast or lines strike the cell at this offset from the carrier.
bool reaches(const ConfPower& power, int dx, int dy) {
    return (power.radius > 0 && std::hypot(dx, dy) <= power.radius) ||
           std::ranges::any_of(power.line, [&](const ConfLine& line) { return reaches(line, dx, dy); });
}

int worthOfLength(size_t chips) {
    // Five chips or more give 140, four give 80, three nothing.
    return chips > 4 ? kGreaterPower : chips == 4 ? kLinePower : 0;
}

}  // namespace

Appraisal::Appraisal(const GridData& grid) : _grid(grid), _goalsLeft(grid.getGoalCounters()) {
    for (const ObjectRef& object : grid.getObjects()) {
        if (object->getConfig()->special_destroy && isWanted(*object->getConfig())) {
            _cargo.push_back(object->getPosition());
        }
    }
}

int Appraisal::worthOf(const Move& move) const {
    // Row 6 costs 12 points and row 0 none, so the row mostly settles close calls.
    return (move.cells.empty() ? worthOfSpecialSwap(move) : worthOfMatch(move)) - kPerRowLower * move.to->getY();
}

/// An unmet goal asks for the kind, or for what it grows into.
bool Appraisal::isWanted(const ConfObject& kind) const {
    // A kind with a goal of its own is decided by that goal alone; once it is met, growth is not
    // looked at.
    if (const std::optional<uint32_t> goal = _grid.findGoal(kind.id)) {
        return _goalsLeft[*goal] > 0;
    }
    const ConfObjectTransform* growth = firstOf(kind.grow_transform);
    const auto* next = growth ? ConfigManager::getInstance().find<ConfObject>(growth->spawn) : nullptr;
    return next && isWanted(*next);
}

int Appraisal::worthOfHit(const ObjectData& object) const {
    const bool wanted = isWanted(*object.getConfig()) && !object.isDropScore();
    if (object.has(Trait::Combines)) {
        // A wanted chip with a doppelganger count of 2 is worth 30 * 3 = 90.
        return wanted ? kGoalChip * static_cast<int>(object.getDoppelganger() + 1) : kChip;
    }
    return wanted ? kGoalObject : kObstacle;
}

int Appraisal::worthOfHit(const CellData& cell) const {
    int worth = 0;
    for (const ObjectData* object : cell.getDestroyableObjects()) {
        worth += worthOfHit(*object);
    }
    const auto isAbove = [&](CellPoint cargo) { return cargo.x == cell.getX() && cargo.y > cell.getY(); };
    // The bonus is added once, however much cargo is above, and not for a cell where nothing would
    // be hit.
    return worth > 0 && std::ranges::any_of(_cargo, isAbove) ? worth + kBeneathCargo : worth;
}

int Appraisal::worthOfPowers(const ObjectData& carrier, CellPoint at) const {
    int worth = 0;
    for (const ConfPower* power : carrier.getPowers()) {
        for (const CellData& cell : _grid.getCells()) {
            worth += reaches(*power, cell.getX() - at.x, cell.getY() - at.y) ? worthOfHit(cell) : 0;
        }
    }
    return worth;
}

int Appraisal::worthOfNeighbours(const std::vector<const CellData*>& line) const {
    std::vector<const CellData*> struck;
    int worth = 0;
    for (const CellData* cell : line) {
        for (const CellData* neighbour : cell->getNeighbors()) {
            // A neighbour that touches several cells of the line counts once, and a held cell
            // strikes none.
            if (neighbour && !cell->isHold() && neighbour->has(Trait::HitByNeighbour) && !contains(struck, neighbour)) {
                struck.push_back(neighbour);
                worth += worthOfHit(*neighbour);
            }
        }
    }
    return worth;
}

int Appraisal::worthOfSpecialSwap(const Move& move) const {
    int worth = kSpecialSwap;
    for (const CellData* cell : {move.from, move.to}) {
        const ObjectData& object = *cell->getMovableObject();
        // Both powers are measured from the target cell, wherever their carriers stand now.
        worth += worthOfHit(object) + worthOfPowers(object, move.to->getPosition());
    }
    return worth;
}

int Appraisal::worthOfMatch(const Move& move) const {
    const ObjectData& moved = *move.from->getMovableObject();
    // The target cell still holds the object that will be swapped away, so its worth is replaced
    // by that of the moved one: 5 - 5 + 30 for a wanted chip displacing a plain one.
    int worth = worthOfHit(*move.to) - worthOfHit(*move.to->getMovableObject()) + worthOfHit(moved) +
                worthOfPowers(moved, move.to->getPosition());

    std::vector<const CellData*> line = {move.to};
    for (const CellData* cell : move.cells) {
        line.push_back(cell);
        worth += worthOfHit(*cell);
        worth += cell->isHold() ? 0 : worthOfPowers(*cell->getCombinationObject(), cell->getPosition());
    }
    // The line includes the target cell, so three further cells make a length of four.
    return worth + worthOfNeighbours(line) + (moved.isGrow() ? 0 : worthOfLength(line.size()));
}

}  // namespace playtest
