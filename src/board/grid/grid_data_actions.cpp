// What the player can do: swaps and boosters.
#include "board/grid_data.h"
#include "board/lists.h"
#include "records/economy/boosters.h"
#include "resources/config_manager.h"

namespace game {
namespace {

constexpr uint32_t kSnakePowerId = configId("@power/multicolor");

}  // namespace

// Two states matter to the handlers here: Idle, in which a swap is accepted, and the state a
// successful action leaves behind, Resolve after a swap and Transform after a booster.
void GridData::onEvent(const EventData& event) {
    switch (event.getType()) {
        case EventKind::TrySwap: trySwap(event.getTrySwap()); break;
        case EventKind::ForceSwap:
            // A request that is dropped must not make the swap under way a free one.
            if (takesSwap(event.getForceSwap())) {
                trySwap(event.getForceSwap());
                _lastSwap.forced = true;
            }
            break;
        // Only an Idle board passes takesSwap, so restoring that state is what lets the player
        // swap again.
        case EventKind::Rollback:
            push(EventData::createChangeState(GameState::Idle));
            _state = State::Idle;
            break;
        case EventKind::UseBooster: useBooster(event.getUseBooster()); break;
        default: break;
    }
}

// Both points must lie on the board because trySwap dereferences the two cells without checking
// them for null.
bool GridData::takesSwap(EventData::Swap points) const {
    return _state == State::Idle && isOnBoard(points.from.x, points.from.y) && isOnBoard(points.to.x, points.to.y);
}

// A request refused by the first check vanishes without an event. One that gets past it but meets
// an immovable cell is answered with a rollback, and the state stays as it was. Only a completed
// swap is recorded in `_lastSwap` and moves the board to Resolve.
void GridData::trySwap(EventData::Swap points) {
    if (!takesSwap(points) || !tutorialAcceptsSwap(points)) {
        return;
    }
    CellData* a = getCell(points.from);
    CellData* b = getCell(points.to);
    if (!swap(*a, *b)) {
        push(EventData::createRollback(points.from, points.to));
        return;
    }
    push(EventData::createChangeState(GameState::Busy));
    push(EventData::createSwap(points.from, points.to));
    _lastSwap.set(a, b);
    _state = State::Resolve;
}

// Either both cells exchange their contents or neither changes; the result tells trySwap whether
// to send a rollback.
bool GridData::swap(CellData& a, CellData& b) {
    if (!a.isMovable() || !b.isMovable()) {
        return false;
    }
    forceSwap(a, b);
    return true;
}

// Skips the movability test, so the caller must have made its own: swap tests both cells, and jump
// does its checks before calling. Each cell counts an arrival, as the receiving cell does in a
// fall.
void GridData::forceSwap(CellData& a, CellData& b) {
    swp(a, b);
    ++a.arrivals;
    ++b.arrivals;
}

void GridData::prepareToUseBooster(const ProtoBooster& booster) {
    for (CellData& cell : _cells) {
        cell.onBooster(booster);
    }
}

void GridData::resetBooster() {
    for (CellData& cell : _cells) {
        cell.offBooster();
    }
}

// The swap booster has no effect here: it acts through the ForceSwap event that precedes its use.
void GridData::useBooster(EventData::Booster use) {
    const CellData* cell = getCell(use.cell);
    if (!cell || !use.proto || !tutorialAcceptsBooster(use)) {
        return;
    }
    EventTree tree;
    if (use.proto->isExactly<ProtoBoosterHammer>()) {
        useHammer(*cell, tree);
    } else if (use.proto->isExactly<ProtoBoosterArrow>()) {
        useArrow(*cell, tree);
    } else if (use.proto->isExactly<ProtoBoosterSnake>()) {
        useSnake(*cell, tree);
    }
    // A booster that hit nothing, or one of another type, leaves the tree empty; then no event
    // goes out and the state does not change.
    if (!tree.empty()) {
        push(EventData::createEventTree(std::move(tree)));
        push(EventData::createChangeState(GameState::Busy));
        _state = State::Transform;
    }
}

// An object gets its next growth stage only if the kill reported success, the object grows and its
// record lists a transformation; otherwise the kill is all that happens.
void GridData::useHammer(const CellData& cell, EventTree& tree) {
    for (ObjectData* object : cell.getDestroyableObjects()) {
        const bool grows = kill(*object, tree, nullptr, Hit::ByBooster) && object->isGrow();
        if (const ConfObjectTransform* nextStage = grows ? firstOf(object->getConfig()->grow_transform) : nullptr) {
            transform(*object, nextStage, tree);
        }
    }
}

// Strikes the whole row of the chosen cell, whatever its column: on a board 8 wide, a use at (3,
// 5) covers (0, 5) to (7, 5). Growing objects are passed over, unlike with the hammer.
void GridData::useArrow(const CellData& cell, EventTree& tree) {
    for (int x = 0; x < _width; ++x) {
        for (ObjectData* object : getCell(x, cell.getY())->getDestroyableObjects()) {
            if (!object->isGrow()) {
                kill(*object, tree, nullptr, Hit::ByBooster);
            }
        }
    }
}

void GridData::useSnake(const CellData& cell, EventTree& tree) {
    for (ObjectData* object : cell.getDestroyableObjects()) {
        if (object->has(Trait::Combines)) {
            // The power has to be added before the kill, so that the object already carries it
            // when it is hit. The return keeps it to one object per use.
            object->addPowers({kSnakePowerId}, false);
            kill(*object, tree, nullptr, Hit::ByBooster);
            return;
        }
    }
}

}  // namespace game
