// What a hit does to an object, and what the object's death counts for.
#include "board/grid_data.h"
#include "board/lists.h"
#include "resources/config_manager.h"

namespace game {
namespace {

// With a power, only growths are immune and the trait plays no part. Without one, the trait turns
// away Hit::Plain alone, so Hit::Forced still gets through to an object that ignores plain hits.
bool isImmune(const ObjectData& object, const ConfPower* power, Hit hit) {
    return power ? object.isGrow() : hit == Hit::Plain && object.has(Trait::IgnoresPlainHits);
}

}  // namespace

bool GridData::kill(ObjectData& object, EventTree& tree, const ConfPower* power, Hit hit) {
    // Counted before the immunity test, so a hit that changes nothing and returns false still
    // shows up in the turn's hits.
    _turnHits.add(object.getKindId());
    if (isImmune(object, power, hit) || object.isPrepareToDie()) {
        return false;
    }
    object.loseHitPoint();
    // Every path from here must reach finishIteration. The powers fire in between, so what they
    // kill opens its own iterations inside this one; an early return would leave the iteration
    // open.
    tree.startIteration(EventTree::Type::Dead, object.share(), object.getPowers(), power);
    _iceHit = _iceHit || object.has(Trait::Ice);
    if (object.getHP() > 0) {
        countWound(object);
    } else {
        destroy(object, hit);
    }
    applyPower(object, tree);
    tree.finishIteration();

    // Only a jumper that survived the hit is queued, and its cell is queued once however often it
    // is hit.
    if (object.isJumper() && object.getHP() > 0 && !contains(_jumperQueue, object.getCell())) {
        _jumperQueue.push_back(object.getCell());
    }
    return true;
}

/// Each hit point of a many-layered object counts as one of its single-layered brothers.
void GridData::countWound(ObjectData& object) {
    // A brother must be a goal and have exactly 1 hit point. The first that does ends the search,
    // so one wound lowers at most one goal.
    for (uint32_t brotherId : object.getConfig()->brother_in_goals) {
        const auto* brother =
            findGoal(brotherId) ? ConfigManager::getInstance().expect<ConfObject>(brotherId) : nullptr;
        if (brother && brother->hp == 1) {
            object.markBrotherGoal();
            lowerGoal(brotherId, object);
            return;
        }
    }
}

void GridData::destroy(ObjectData& object, Hit hit) {
    // An object with special_destroy that is not forced skips countDestruction, so it adds nothing
    // to the statistic, the goals or the score.
    if (object.getConfig()->special_destroy && hit != Hit::Forced) {
        object.clearBaseScore();
    } else if (!object.isDropScore()) {
        countDestruction(object);
    }
    object.markKilled();
    _loot.insert(_loot.end(), object.getLoot().begin(), object.getLoot().end());
    queueSuccessor(object, object.getConfig()->die_transform);
    if (object.haveStore()) {
        transform(object, nullptr);
    }
}

void GridData::countDestruction(ObjectData& object) {
    // An object with a doppelganger value of 2 counts as 3 destroyed.
    _destroyStatistic.add(object.getKindId(), object.getDoppelganger() + 1);
    // The object's own kind has the first claim. Brothers are tried only when lowerGoal refuses
    // it, and the first accepted one stops the loop, so one destruction is not credited to several
    // goals.
    if (!lowerGoal(object.getKindId(), object)) {
        for (uint32_t brotherId : object.getConfig()->brother_in_goals) {
            if (lowerGoal(brotherId, object)) {
                object.markBrotherGoal();
                break;
            }
        }
    }
    // A score of 20 at a combo of 3 adds 60.
    addScore(_combo * object.getScore());
    updateModificators();
}

void GridData::queueSuccessor(ObjectData& object, const std::vector<ConfObjectTransform>& transformations) {
    if (const ConfObjectTransform* transformation = firstOf(transformations)) {
        transform(object, transformation);
    }
}

// Unlike kill, this counts no hit, goal or score and fires no power, but the object still leaves
// its die_transform successor. An object that is already preparing to die is left alone and gives
// false.
bool GridData::removeObject(ObjectData& object, EventTree& tree) {
    if (object.isPrepareToDie()) {
        return false;
    }
    object.markRemoved();
    tree.startIteration(EventTree::Type::Dead, object.share(), object.getPowers(), nullptr);
    queueSuccessor(object, object.getConfig()->die_transform);
    tree.finishIteration();
    return true;
}

}  // namespace game
