// The turn state machine.
#include <algorithm>
#include <utility>

#include "board/board_random.h"
#include "board/rule.h"
#include "board/traversal.h"

namespace game {

void GridData::update(float) {
    // The turn stands still while the dispatcher is locked; the state is kept, and the same step
    // runs once it is unlocked.
    if (_dispatcher->isLock()) {
        return;
    }
    updateTutorial();
    _state = step();
}

GridData::State GridData::step() {
    switch (_state) {
        case State::Idle: break;
        case State::Resolve: return resolve();
        case State::Settle: return settle();
        case State::Rollback: return rollback();
        case State::Shuffle: return shuffle();
        case State::Continue: return continuePlay();
        case State::Transform: return applyQueuedTransforms();
        case State::FallAndSpawn: return refill();
        case State::WinFinish: return finishWin();
        case State::AfterFall: return afterFall();
        case State::SpecialBehaviour: return specialBehaviour();
        case State::Jumpers: return jump();
        case State::Emitters: return emit();
        case State::Mutations: return mutate();
    }
    return State::Idle;
}

void GridData::resetStateFlags() {
    _behaviourDone = false;
    _iceHit = false;
    _emittersDone = false;
    _mutationsDone = false;
    _turnHits.clear();
    _mutatedKinds.clear();
    _shuffleCount = 0;
}

/// If anything happened, sends it to the screen and goes on to its consequences.
GridData::State GridData::showOr(EventTree tree, State otherwise) {
    if (tree.empty()) {
        return otherwise;
    }
    push(EventData::createEventTree(std::move(tree)));
    // Transform leads on to FallAndSpawn and AfterFall, so even a single event brings a full
    // refill and another look for combinations.
    return State::Transform;
}

GridData::State GridData::resolve() {
    // With no swap on record, this pass follows from a fall or a self-destruction rather than from
    // a move, so it raises the combo.
    if (_lastSwap.empty() && _firstMoveMade) {
        upCombo();
    }
    EventTree tree;
    if (_lastSwap.forced) {
        checkTransformCell(tree, false);
    } else {
        tree = checkSpecialSwap();
    }
    // Each source is tried only while the tree is empty: the first that does anything ends the
    // search, and the others wait for the next pass.
    if (tree.empty()) {
        tree = applyCombinations();
    }
    if (tree.empty()) {
        tree = applySelfDestroy();
    }
    if (tree.empty()) {
        // A plain swap that set off nothing is taken back before transform cells may catch
        // anything, so a failed move cannot change kinds.
        if (_lastSwap.isOrdinary()) {
            return State::Rollback;
        }
        checkTransformCell(tree, true);
    }
    return showOr(std::move(tree), State::Jumpers);
}

GridData::State GridData::applyQueuedTransforms() {
    if (!_transforms.empty()) {
        Changes changes;
        // The queue is emptied before the entries are applied, so anything queued meanwhile goes
        // to a fresh list and waits for the next Transform step.
        for (const ObjectTransform& pending : std::exchange(_transforms, {})) {
            if (ObjectData* object = applyTransform(pending)) {
                changes.push_back({object->share()});
            }
        }
        push(EventData::createTransformations(std::move(changes)));
    }
    return State::FallAndSpawn;
}

GridData::State GridData::refill() {
    // Dead objects leave their cells before the fall, so that they do not hold up what drops into
    // their places.
    for (CellData& cell : _cells) {
        cell.removeDead();
    }
    std::erase_if(_objects, [](const ObjectRef& object) { return object->isPrepareToDie(); });

    std::vector<EventData::FallIteration> falls = fallAndSpawn();
    // Must follow the fall, which leaves spawned objects without a kind, and precede the event, so
    // that the screen is told of finished chips.
    applyRandom();

    // The move is charged here and the swap then forgotten, so later cascades are free: with 12
    // moves left, a swap followed by three cascades leaves 11. A swap that is rolled back never
    // gets here and costs nothing.
    if (_lastSwap.isOrdinary()) {
        --_movesLeft;
    }
    _lastSwap.clear();
    // Whoever hears of the fall finds the board in its next state already.
    _state = State::AfterFall;
    push(EventData::createFall(std::move(falls)));
    return _state;
}

GridData::State GridData::afterFall() {
    EventTree tree;
    checkTransformCell(tree, false);
    return showOr(std::move(tree), State::Resolve);
}

GridData::State GridData::specialBehaviour() {
    // Both calls are made before the test, so ice that grew does not keep a charged jewel from
    // firing.
    const bool iceGrew = applySpecialChipBehavior();
    const bool jewelFired = fireChargedJewel();
    return iceGrew || jewelFired ? State::Transform : State::Settle;
}

GridData::State GridData::settle() {
    for (CellData& cell : _cells) {
        cell.arrivals = 0;
    }
    // The tests below read the list of possible moves, so it has to be rebuilt first.
    fillMoves();
    resetCombo();

    // Without hero mode a win ends play at once; otherwise a won board plays on until its moves
    // run out.
    if (boardRules().no_hero_mode && isWin()) {
        return State::WinFinish;
    }
    // Even without moves left: the player may yet buy more.
    if (_possibleMoves.empty() && haveShuffleSolution()) {
        return State::Shuffle;
    }
    if (_movesLeft > 0) {
        // No possible move here means that shuffling cannot help either, so the stage ends
        // although moves remain.
        return _possibleMoves.empty() ? endLevel() : State::Continue;
    }
    return isWin() ? State::WinFinish : endLevel();
}

GridData::State GridData::rollback() {
    // The cells are taken out before the record is cleared, because clearing it drops them.
    CellData& first = *_lastSwap.first;
    CellData& second = *_lastSwap.second;
    _lastSwap.clear();
    swap(first, second);
    addDoppelgangerForChips();
    push(EventData::createRollback(first.getPosition(), second.getPosition()));
    return State::Idle;
}

GridData::State GridData::shuffle() {
    shuffleGrid();
    push(EventData::createShuffle());
    return State::Transform;
}

GridData::State GridData::continuePlay() {
    const bool won = isWin();
    for (GeneratorData& generator : _generators) {
        // Set both ways on each opening of input, so generators follow the present state of the
        // goals.
        generator.setHeroMode(won);
    }
    if (won) {
        raiseHeroBonus();
    }
    addDoppelgangerForChips();
    push(EventData::createChangeState(GameState::Idle));
    return State::Idle;
}

void GridData::raiseHeroBonus() {
    std::vector<CellData*> cells = cellsWhere([this](const CellData& cell) {
        const ObjectData* chip = cell.getCombinationObject();
        return chip && isInGoals(*chip) && !chip->isDropScore() && chip->getBonus() < boardRules().max_hero_bonus;
    });
    // Leaving before the shuffle spends no random draw.
    if (cells.empty()) {
        return;
    }
    random().rules.shuffle(cells);
    // Shuffling and then cutting gives a random choice without repeats: of 10 candidates and a
    // limit of 3, three are raised. The minimum keeps resize() from adding null cells when there
    // are fewer.
    cells.resize(std::min<size_t>(cells.size(), boardRules().hero_mode_chip_count_affected));

    EventData::ObjectsByGoal raised;
    for (const CellData* cell : cells) {
        ObjectData* chip = cell->getCombinationObject();
        chip->upBonus();
        // at() cannot miss, since the filter above admits only kinds that are in the goals.
        raised[_goalIndex.at(chip->getKindId())].push_back(chip->share());
    }
    push(EventData::createUpBonus(std::move(raised)));
}

GridData::State GridData::finishWin() {
    // Resolve sets off the marked powers, and after the cascades this step can come round again;
    // the level ends once there is nothing left to mark.
    return afterWinSelfDestroyForPowerChips() ? State::Resolve : endLevel();
}

GridData::State GridData::endLevel() {
    push(EventData::createChangeState(GameState::LevelOver));
    return State::Idle;
}

}  // namespace game
