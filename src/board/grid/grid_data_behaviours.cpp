// What objects do by themselves once the board has come to rest: they jump, mutate, emit, freeze and gain in worth.
#include <utility>

#include "board/board_host.h"
#include "board/board_random.h"
#include "board/lists.h"
#include "board/traversal.h"
#include "records/board/object_kinds.h"
#include "records/board/power.h"
#include "resources/config_manager.h"

namespace game {
namespace {

constexpr std::string_view kFreezeSound = "sound/sfx/freeze.ogg";

/// What a mutation or an emission names: a power or a kind; neither if the id is a bad one.
struct PowerOrKind {
    explicit PowerOrKind(uint32_t id)
        : power(recordCast<ConfPower>(ConfigManager::getInstance().find<ConfBase>(id))),
          kind(power ? nullptr : ConfigManager::getInstance().expect<ConfObject>(id)) {}

    // Must stay declared before `kind`: members are initialised in declaration order, and the
    // initialiser of `kind` reads `power`.
    const ConfPower* power;
    const ConfObject* kind;
};

// Ice needs a chip that can form lines, and it does not settle on a cell that already has ice, a
// chain or a boulder.
bool canFreeze(const CellData& cell) {
    return cell.getCombinationObject() && !cell.has(Trait::Ice) && cell.getObjectsByRTTI(ConfChain::_rtti()).empty() &&
           cell.getObjectsByRTTI(ConfBoulder::_rtti()).empty();
}

// Thin means at most one hit point left. Ice with 2 is skipped, and the search goes on through the
// rest of the stack.
ObjectData* findThinIce(const CellData& cell) {
    for (ObjectData* object : cell.getStack()) {
        if (object->has(Trait::Ice) && object->getHP() <= 1) {
            return object;
        }
    }
    return nullptr;
}

/// Where ice can grow. A place is listed once for each ice object beside it, which makes it that much likelier.
struct IceFront {
    // Neighbours are null at the board's edge. Since canFreeze refuses a cell with ice, a
    // neighbour goes into at most one of the two lists per call.
    void addAround(const CellData& cell) {
        for (CellData* neighbour : cell.getNeighbors()) {
            if (neighbour && canFreeze(*neighbour)) {
                chips.push_back(neighbour);
            }
            if (ObjectData* ice = neighbour ? findThinIce(*neighbour) : nullptr) {
                thinIce.push_back(ice);
            }
        }
    }

    std::vector<CellData*> chips;
    std::vector<ObjectData*> thinIce;
};

// Accepts null so that the results of mutateObject, thickenIce and spreadIce can be passed
// straight in; an empty list afterwards means that nothing changed.
void noteChange(std::vector<EventData::Transform>& changes, ObjectData* object) {
    if (object) {
        changes.push_back({object->share()});
    }
}

}  // namespace

// Serves mutations and emissions as well as ice, so all three share this sound and this event.
void GridData::announceFreeze(Changes changes) {
    BoardHost::getInstance().playSound(kFreezeSound);
    push(EventData::createTransformations(std::move(changes)));
}

/// The objects whose kind passes the test, grouped by kind, each group in a random order.
std::map<uint32_t, std::vector<ObjectData*>> GridData::shuffledByKind(
    const std::function<bool(const ConfObject&)>& test) {
    // An ordered map makes callers visit kinds by ascending id. The shuffles below therefore
    // consume random draws in an order that depends on the board alone.
    std::map<uint32_t, std::vector<ObjectData*>> groups;
    for (const CellData& cell : _cells) {
        for (ObjectData* object : cell.getStack()) {
            if (test(*object->getConfig())) {
                // A group comes into being with its first object, so none is empty and callers may
                // use `group.front()` unchecked.
                groups[object->getKindId()].push_back(object);
            }
        }
    }
    for (auto& [kind, group] : groups) {
        random().general.shuffle(group);
    }
    return groups;
}

// Jumpers

CellData* GridData::getRandomSimpleChip(const std::vector<CellPoint>& excluded) {
    // Returns null when no cell qualifies. The shuffle followed by taking the front gives a random
    // pick.
    std::vector<CellData*> cells = cellsWhere([&](const CellData& cell) {
        return cell.getCombinationObject() && cell.isMovable() && !cell.isHole() &&
               !contains(excluded, cell.getPosition());
    });
    random().general.shuffle(cells);
    return cells.empty() ? nullptr : cells.front();
}

// Handles one queued jumper per call. A jump leads to FallAndSpawn, a jumper that cannot jump
// leads back to Jumpers for the next in the queue, and an empty queue leads on to Mutations.
GridData::State GridData::jump() {
    if (_jumperQueue.empty()) {
        return State::Mutations;
    }
    CellData& cell = *_jumperQueue.front();
    // Removed before the checks, so a jumper that fails them is not tried again and the return to
    // Jumpers cannot repeat forever.
    _jumperQueue.erase(_jumperQueue.begin());

    CellData* target = getRandomSimpleChip({cell.getPosition()});
    const ObjectData* jumper = cell.getJumperObject();
    // The queue holds cells, not objects, so the jumper may have gone or run out of hit points
    // since its cell was queued.
    if (!target || !jumper || jumper->getHP() == 0 || !cell.checkEraseObject() || !target->checkEraseObject()) {
        return State::Jumpers;
    }
    forceSwap(cell, *target);
    push(EventData::createJump(cell.getPosition(), target->getPosition()));
    return State::FallAndSpawn;
}

// Mutators

GridData::State GridData::mutate() {
    // The first call sets the flag and does the work; the next finds it set and moves on. So
    // returning Mutations below does not mutate twice.
    if (std::exchange(_mutationsDone, true)) {
        return State::Emitters;
    }
    // A kind sits out if it was hit, or if what it turns into was hit. The emptiness test must
    // come first because `front()` on an empty list is undefined.
    const auto mutators = shuffledByKind([this](const ConfObject& kind) {
        return !kind.mutate.empty() && !wasHit(kind.id) && !wasHit(kind.mutate.front().object);
    });
    EventTree removals;
    Changes changes;
    // One random object of each kind mutates, not the whole group: with five of one kind and two
    // of another, at most two mutations take place.
    for (const auto& [kind, group] : mutators) {
        noteChange(changes, mutateObject(*group.front(), removals));
    }
    // A mutator that was removed must be swept up before the board settles.
    const bool removedAny = !removals.empty();
    if (changes.empty() && !removedAny) {
        return State::Emitters;
    }
    announceFreeze(std::move(changes));
    // The tree is moved away here, which is why `removedAny` had to be read beforehand.
    push(EventData::createEventTree(std::move(removals)));
    return removedAny ? State::Transform : State::Mutations;
}

/// The object that changed or appeared, if any.
ObjectData* GridData::mutateObject(ObjectData& object, EventTree& tree) {
    // An earlier mutation in its cell may have changed its kind.
    const ConfMutation* mutation = firstOf(object.getConfig()->mutate);
    if (!mutation) {
        return nullptr;
    }
    const PowerOrKind target(mutation->object);
    // An immovable object, or one that already has the power, falls through to the next check and
    // yields null, because `kind` is null whenever `power` is set.
    if (target.power && object.isMovable() && !object.havePower(target.power->id)) {
        object.addPowers({target.power->id}, false);
        return &object;
    }
    if (!target.kind) {
        return nullptr;
    }
    // Recorded while the object still has its old kind, since the occupant converted below may be
    // this very object. emitInto later refuses to emit any kind noted here.
    _mutatedKinds.add(object.getKindId());
    // An occupant that an earlier mutation removed has died on screen, and must not come back.
    ObjectData* occupant = object.getCell()->getObjectWithLayer(target.kind->layer, true);
    if (occupant && !occupant->isPrepareToDie()) {
        // Whatever holds the target kind's layer is converted in place. Only when that layer has
        // no living occupant is the mutator removed and a new object added at its position.
        occupant->initConfig(*target.kind, true);
        return occupant;
    }
    removeObject(object, tree);
    return addExpectedObject(*target.kind, object.getPosition());
}

// Emitters

GridData::State GridData::emit() {
    // As in mutate, the flag allows one search. After an emission the state stays Emitters, and
    // the next call finds the flag set and goes on to SpecialBehaviour.
    ObjectData* emitted = std::exchange(_emittersDone, true) ? nullptr : findEmission();
    if (!emitted) {
        return State::SpecialBehaviour;
    }
    announceFreeze({{emitted->share()}});
    return State::Emitters;
}

/// Tries one target for each emitting kind, until one emits or has no target at all.
ObjectData* GridData::findEmission() {
    for (const auto& [id, group] : shuffledByKind([](const ConfObject& kind) { return !kind.emit_object.empty(); })) {
        std::vector<CellData*> targets = findEmissionTargets(group);
        if (targets.empty()) {
            break;
        }
        random().general.shuffle(targets);
        // All members of a group share a kind, so the record of any one of them will do.
        if (ObjectData* emitted = emitInto(*targets.front(), *group.front()->getConfig())) {
            return emitted;
        }
    }
    return nullptr;
}

// A chip is entered once for each emitter beside it, which weights the later pick: next to three
// emitters it appears three times. If the kind or what it emits was hit, the list comes back
// empty.
std::vector<CellData*> GridData::findEmissionTargets(const std::vector<ObjectData*>& emitters) {
    std::vector<CellData*> targets;
    for (const ObjectData* emitter : emitters) {
        if (wasHit(emitter->getKindId()) || wasHit(emitter->getConfig()->emit_object.front().object)) {
            continue;
        }
        for (CellData* neighbour : emitter->getCell()->getNeighbors()) {
            // The chip required here is what emitInto dereferences without a check when it adds a
            // power.
            if (neighbour && neighbour->isMovable() && neighbour->getCombinationObject()) {
                targets.push_back(neighbour);
            }
        }
    }
    return targets;
}

ObjectData* GridData::emitInto(CellData& target, const ConfObject& emitter) {
    const uint32_t id = emitter.emit_object.front().object;
    if (_mutatedKinds[id] != 0) {
        return nullptr;
    }
    const PowerOrKind emitted(id);
    // Refuses a cell that already holds the emitted kind or an emitter of the same kind, so
    // neither stacks up in one place.
    if (emitted.kind && !target.getObjectWithConf(*emitted.kind) && !target.getObjectWithConf(emitter)) {
        return addExpectedObject(*emitted.kind, target.getPosition());
    }
    if (emitted.power && !target.getPowerObject()) {
        ObjectData* chip = target.getCombinationObject();
        chip->addPowers({id}, false);
        return chip;
    }
    return nullptr;
}

// Ice

bool GridData::applySpecialChipBehavior() {
    // Ice grows at most once until the flag is cleared, and not at all if ice was hit.
    if (_behaviourDone || _iceHit) {
        return false;
    }
    IceFront front;
    for (const CellData* cell : cellsWhere([](const CellData& each) { return each.has(Trait::Ice); })) {
        for (const ObjectData* object : cell->getStack()) {
            if (object->has(Trait::Ice)) {
                front.addAround(*cell);
            }
        }
    }
    Changes changes;
    // Both candidate lists were gathered before either change, so ice made in this step does not
    // feed further growth. One step thickens at most one object and freezes at most one new cell.
    noteChange(changes, thickenIce(front.thinIce));
    noteChange(changes, spreadIce(front.chips));
    if (changes.empty()) {
        return false;
    }
    announceFreeze(std::move(changes));
    _transforms.clear();
    _behaviourDone = true;
    return true;
}

ObjectData* GridData::thickenIce(std::vector<ObjectData*>& candidates) {
    // addObject sets `_hasIce2` when it places thick ice, so a board that never had any keeps its
    // ice thin.
    if (!_hasIce2 || candidates.empty()) {
        return nullptr;
    }
    random().general.shuffle(candidates);
    const auto* thickIce = ConfigManager::getInstance().expect<ConfObject>(kThickIceName);
    if (!thickIce) {
        return nullptr;
    }
    candidates.front()->initConfig(*thickIce, true);
    return candidates.front();
}

ObjectData* GridData::spreadIce(std::vector<CellData*>& candidates) {
    if (candidates.empty()) {
        return nullptr;
    }
    // Repeated entries survive the shuffle and so count as weight: a cell listed twice among five
    // entries comes to the front two times in five.
    random().general.shuffle(candidates);
    const auto* thinIce = ConfigManager::getInstance().expect<ConfObject>(kThinIceName);
    return thinIce ? addExpectedObject(*thinIce, candidates.front()->getPosition()) : nullptr;
}

// The end of a turn, and of a stage

void GridData::addDoppelgangerForChips() {
    std::vector<ObjectRef> raised;
    for (const CellData& cell : ReadingOrder(*this)) {
        const ConfTransformCell* rule = cell.getTransformCellRule();
        ObjectData* object = rule && rule->add_bonus_for_empty_powers ? cell.getTransformCellObject() : nullptr;
        // `object` is null whenever `rule` is, so testing it also guards the read of `rule`. With
        // a maximum of 3, a chip at 2 rises to 3 and then stays there.
        if (object && object->getDoppelganger() < rule->max_bonus_for_empty_powers) {
            object->upDoppelganger();
            raised.push_back(object->share());
        }
    }
    push(EventData::createUpdateBonus(std::move(raised)));
}

// Only marks the objects; the result tells the caller whether any is left to go off.
bool GridData::afterWinSelfDestroyForPowerChips() {
    bool marked = false;
    for (const CellData& cell : _cells) {
        ObjectData* object = cell.getPowerObject();
        // One that ignores plain hits would never go off, and the stage would never end.
        if (object && object->isKillAfterWin() && !object->has(Trait::IgnoresPlainHits)) {
            object->setSelfDestroy(true);
            marked = true;
        }
    }
    return marked;
}

}  // namespace game
