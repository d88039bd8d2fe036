// The refill: portals, straight falls, spawning and diagonal rolls.
#include <algorithm>
#include <iterator>

#include "board/board_random.h"
#include "board/rule.h"
#include "board/traversal.h"

namespace game {
namespace {

/// Ends the search for a feeder where portals lead in a circle.
constexpr int kMostFeedSteps = 6562;

bool canLeave(const CellData& cell) {
    return cell.isMovable() && !cell.haveBottom();
}

/// The cell whose object would fall into this one: the next above it that is no hole.
CellData* cellAbove(const CellData& cell) {
    // If holes reach up to the board's edge, the topmost hole is returned rather than null, so the
    // caller still has to test the result with canLeave.
    CellData* above = cell.getTop();
    while (above && above->isHole() && above->getTop()) {
        above = above->getTop();
    }
    return above;
}

/// Whether an object will reach the cell by falling, straight or through a portal.
bool isFedFromAbove(const CellData& target) {
    const CellData* cell = &target;
    for (int steps = 0; steps < kMostFeedSteps; ++steps) {
        const bool throughPortal = cell->isPortalExit();
        cell = throughPortal ? cell->getPortalEntrance() : cell->getTop();
        // A floor under the cell above stops a straight fall, but it does not matter for an
        // entrance, whose object leaves by the portal.
        if (!cell || (!throughPortal && cell->haveBottom())) {
            return false;
        }
        if (canLeave(*cell)) {
            return true;
        }
        // Something fixed in the way cuts off the supply, whereas empty cells and holes are looked
        // through.
        if (!cell->isEmpty() && !cell->isMovable() && !cell->isHole()) {
            return false;
        }
    }
    return false;
}

// An object rolls only when it rests on an occupied cell. One spawned in this pass has to wait:
// spawn sets the flag, and fall clears it in the next pass.
bool mayRoll(const CellData& cell) {
    return !cell.isEmpty() && canLeave(cell) && cell.getBottom() && !cell.getBottom()->isEmpty() && !cell.afterSpawn();
}

// A cell that will be filled from above is left alone, so rolls do not compete with straight
// falls.
bool takesRoll(const CellData* cell) {
    return cell && cell->isEmpty() && !isFedFromAbove(*cell);
}

}  // namespace

KindCounts GridData::countObjects() const {
    KindCounts counts;
    for (const ObjectRef& object : _objects) {
        counts.add(object->getKindId());
    }
    return counts;
}

std::vector<EventData::FallIteration> GridData::fallAndSpawn() {
    // Taken once for the whole refill, so objects spawned along the way do not alter the counts
    // that later spawns are judged by.
    _spawnedByKind = countObjects();
    _spawnerUses.clear();

    std::vector<EventData::FallIteration> iterations;
    uint32_t portalPasses = 0;
    bool moved = true;
    // Runs until a pass moves nothing; that last, empty pass is also in the result. Passes that
    // used a portal are limited, since portals could keep objects circling: with a rate of 3, the
    // fourth such pass is the last.
    while (moved && portalPasses <= boardRules().portal_acceptance_rate) {
        EventData::FallIteration& pass = iterations.emplace_back();
        pass.teleported = teleportation();
        pass.fallen = fall();
        pass.spawned = spawn();
        // Rolls are reported together with the straight falls of the same pass.
        std::ranges::move(roll(), std::back_inserter(pass.fallen));

        moved = !pass.teleported.empty() || !pass.fallen.empty() || !pass.spawned.empty();
        portalPasses += !pass.teleported.empty();
    }
    return iterations;
}

EventData::ObjectEvent GridData::fall(CellData& from, CellData& to) {
    ObjectData* object = from.eraseObject();
    to.pushObject(object);
    ++to.arrivals;
    return {to.getX(), to.getY(), object->share()};
}

GridData::ObjectEvents GridData::teleportation() {
    ObjectEvents events;
    for (CellData& cell : IteratorAdapter<RandomUpIterator>(*this)) {
        if (!cell.isPortalEntrance() || cell.isEmpty() || cell.isHole() || !cell.isMovable()) {
            continue;
        }
        random().rules.shuffle(cell.exits);
        // After the shuffle, the first empty exit is a random one among those free. If all are
        // occupied, the object stays where it is for this pass.
        const auto exit = std::ranges::find_if(cell.exits, &CellData::isEmpty);
        if (exit != cell.exits.end()) {
            EventData::ObjectEvent& event = events.emplace_back(fall(cell, **exit));
            event.entrance = &cell;
            event.exit = *exit;
        }
    }
    return events;
}

// Walking upward moves a whole column down by one cell in one pass.
GridData::ObjectEvents GridData::fall() {
    ObjectEvents events;
    for (CellData& cell : IteratorAdapter<RandomUpIterator>(*this)) {
        // Frees the objects spawned in the previous pass to roll in this one.
        cell.setAfterSpawn(false);
        CellData* above = cell.isEmpty() ? cellAbove(cell) : nullptr;
        if (above && canLeave(*above)) {
            events.push_back(fall(*above, cell));
        }
    }
    return events;
}

GridData::ObjectEvents GridData::spawn() {
    RandomSequence& draws = random().rules;
    // Shuffles a copy, which leaves the stored order of the generator cells alone.
    std::vector<CellData*> cells = _generatorCells;
    draws.shuffle(cells);

    ObjectEvents events;
    for (CellData* cell : cells) {
        const auto* spawner = cell->isEmpty() ? cell->callGenerator(_spawnedByKind, _spawnerUses, draws) : nullptr;
        if (!spawner) {
            continue;
        }
        // The new object has no kind yet. It carries the rule that fired and joins
        // `_randomObjects`, just as addObject does with random kinds.
        ObjectData* placeholder = getNewObject(nullptr, cell->getX(), cell->getY());
        placeholder->setSpawner(spawner);
        cell->pushObject(placeholder);
        cell->setAfterSpawn(true);
        _randomObjects.push_back(placeholder->share());
        events.push_back({cell->getX(), cell->getY(), placeholder->share()});
    }
    return events;
}

GridData::ObjectEvents GridData::roll() {
    RandomSequence& draws = random().rules;
    ObjectEvents events;
    for (CellData& cell : IteratorAdapter<RandomDownIterator>(*this)) {
        if (!mayRoll(cell)) {
            continue;
        }
        // Drawn before it is known whether both sides are open, so each candidate uses exactly one
        // draw. Drawing only when needed would shift every later result of a seeded sequence.
        const bool leftFirst = draws.coin();
        CellData* left = cell.getBottom()->getLeft();
        CellData* right = cell.getBottom()->getRight();
        const bool leftOpen = takesRoll(left);
        const bool rightOpen = takesRoll(right);
        if (leftOpen || rightOpen) {
            // The coin matters only when both sides are open. If it favours the right but only the
            // left is open, the object still goes left.
            events.push_back(fall(cell, leftOpen && (leftFirst || !rightOpen) ? *left : *right));
        }
    }
    return events;
}

}  // namespace game
