/*
 * Keeps a cell's stack of objects together with a summary of it: the union of their traits and the
 * objects that take part in lines. Objects enter through pushObject() and leave through take(),
 * and both rebuild the summary and the object's pointer back to its cell. The queries read the
 * summary where it is enough and otherwise scan the stack, mostly from the earliest pushed. Code
 * that changes the stack or an object's kind in another way must call summarize(), or the quick
 * answers go stale.
 */
#include "board/cell_data.h"

#include <algorithm>

#include "board/lists.h"
#include "records/board/object_kinds.h"
#include "records/economy/boosters.h"

namespace game {

// Writes to each object still in the stack, so those objects must be destroyed after the cell or
// taken out of it first.
CellData::~CellData() {
    for (ObjectData* object : stack) {
        object->_cell = nullptr;
        object->_spawner = nullptr;
    }
}

void CellData::place(uint32_t id, CellPoint position, const Neighbors& neighbors) {
    _id = id;
    _position = position;
    _neighbors = neighbors;
}

// Starts from nothing each time, because a trait cannot simply be struck out when an object
// leaves: another object may share it. With a growth pushed before a chip, `_chip` is the chip and
// `_chipOrGrowth` the growth.
void CellData::summarize() {
    _traits = {};
    _chip = nullptr;
    _chipOrGrowth = nullptr;
    for (ObjectData* object : stack) {
        _traits.add(object->getTraits());
        if (!_chip && object->has(Trait::Combines)) {
            _chip = object;
        }
        if (!_chipOrGrowth && (object->has(Trait::Combines) || object->isGrow())) {
            _chipOrGrowth = object;
        }
    }
    // A hiding object takes the whole cell out of lines, while has() goes on reporting the traits
    // of the objects it hides.
    if (has(Trait::HideOther)) {
        _chip = nullptr;
        _chipOrGrowth = nullptr;
    }
}

// Does not remove the object from an earlier cell; the caller must have taken it out there, or two
// stacks would hold it.
void CellData::pushObject(ObjectData* object) {
    if (!object) {
        return;
    }
    object->_x = _position.x;
    object->_y = _position.y;
    object->_cell = this;
    // Looked up before the push, while the summary still lacks the new object, so an object that
    // is itself a transform cell does not supply the rule for its own arrival.
    const ConfTransformCell* rule = getTransformCellRule();
    if (!rule || !rule->add_bonus_for_empty_powers) {
        object->resetDoppelganger();
    }
    stack.push_back(object);
    summarize();
    wakeup();
}

// Unlinks the object without deleting it and hands it back. Null passes straight through, so the
// erase methods answer null when nothing fits.
ObjectData* CellData::take(ObjectData* object) {
    if (object) {
        object->_cell = nullptr;
        std::erase(stack, object);
        summarize();
    }
    return object;
}

ObjectData* CellData::eraseObject() {
    return take(first([](const ObjectData& object) { return object.isMovable() || object.isJumper(); }));
}

ObjectData* CellData::eraseObjectById(uint32_t configId) {
    return take(first([configId](const ObjectData& object) { return object.getKindId() == configId; }));
}

void CellData::removeDead() {
    // Searches afresh after each removal, since take() changes the stack that a running loop would
    // be walking.
    while (ObjectData* dead = first([](const ObjectData& object) { return object.isPrepareToDie(); })) {
        take(dead);
    }
}

// Both cells are emptied before either is filled, so that eraseObject() cannot pick up the object
// that has just arrived. If only one cell has something to give, this is a plain move: the null is
// ignored, and the giving cell is not woken.
void swp(CellData& a, CellData& b) {
    ObjectData* fromA = a.eraseObject();
    a.pushObject(b.eraseObject());
    b.pushObject(fromA);
}

template <class Test>
ObjectList CellData::all(Test test) const {
    ObjectList objects;
    for (ObjectData* object : stack) {
        if (test(*object)) {
            objects.push_back(object);
        }
    }
    return objects;
}

ObjectList CellData::getDestroyableObjects() const {
    // Searches from the latest pushed, so the outermost living hold takes the hit, whether or not
    // it is mortal. With a chip, hold A and hold B pushed in that order, B is the target; once B
    // is dying, A is; once both are, the search goes on to the mortal objects.
    const auto shield = std::find_if(stack.rbegin(), stack.rend(), [](const ObjectData* object) {
        return object->isHold() && !object->isPrepareToDie();
    });
    if (shield != stack.rend()) {
        return ObjectList(*shield);
    }
    const auto isMortal = [](const ObjectData& object) { return object.has(Trait::Mortal); };
    ObjectData* boulder =
        first([&](const ObjectData& object) { return isMortal(object) && object.has(Trait::Boulder); });
    return boulder ? ObjectList(boulder) : all(isMortal);
}

ObjectData* CellData::getSelfDestroyObject() const {
    return first(
        [](const ObjectData& object) { return object.isSelfDestroy() && !object.has(Trait::IgnoresPlainHits); });
}

ObjectData* CellData::getPowerObject() const {
    return first([](const ObjectData& object) { return !object.getPowers().empty(); });
}

ObjectData* CellData::getVirus() const {
    return first([](const ObjectData& object) { return object.isVirus(); });
}

ObjectData* CellData::getPortal() const {
    return first([](const ObjectData& object) { return object.getConfig()->isExactly<ConfPortal>(); });
}

ObjectData* CellData::getObjectWithLayer(EnumObjectLayer::Value layer, bool physical) const {
    return first(
        [&](const ObjectData& object) { return object.getLayer() == layer && object.isPhysical() == physical; });
}

ObjectData* CellData::getObjectWithConf(const ConfObject& conf) const {
    if (!conf.isExactly<ConfComposition>()) {
        return first([&](const ObjectData& object) { return object.getKindId() == conf.id; });
    }
    // The exact class test above makes this cast valid. Powers beyond those listed do no harm: a
    // composition with power 5 matches its chip carrying 5 and 9, and one without powers matches
    // the chip alone.
    const auto& composition = static_cast<const ConfComposition&>(conf);
    return first([&](const ObjectData& object) {
        return object.getKindId() == composition.chip &&
               std::ranges::all_of(composition.powers, [&](uint32_t id) { return object.havePower(id); });
    });
}

ObjectList CellData::getObjectsByRTTI(const RTTI& rtti) const {
    return all([&](const ObjectData& object) { return object.getConfig()->getRTTI() == &rtti; });
}

// Compares hidden objects too, unlike haveLikeThis(), so it can return objects from a cell where
// that answers false.
ObjectList CellData::getLikeThis(const ObjectData& object) const {
    return all([&](const ObjectData& other) { return other == object; });
}

bool CellData::haveLikeThis(const ObjectData& object) const {
    if (has(Trait::HideOther)) {
        return *firstWith(Trait::HideOther) == object;
    }
    return first([&](const ObjectData& other) { return other == object; }) != nullptr;
}

const ConfObject* CellData::getTransformCellConfig() const {
    if (!has(Trait::TransformCell)) {
        return nullptr;
    }
    // The latest pushed transform object decides. The trait test above ensures that the search
    // finds one, so the result can be dereferenced.
    const auto last = std::find_if(stack.rbegin(), stack.rend(),
                                   [](const ObjectData* object) { return object->has(Trait::TransformCell); });
    return (*last)->getConfig();
}

const ConfTransformCell* CellData::getTransformCellRule() const {
    const ConfObject* conf = getTransformCellConfig();
    // Only the first entry of `transform` counts, and a kind with this trait must have one,
    // because front() needs a non-empty list.
    return conf ? &conf->transform.front() : nullptr;
}

ObjectData* CellData::getTransformCellObject() const {
    const ConfTransformCell* rule = getTransformCellRule();
    if (!rule) {
        return nullptr;
    }
    // An object listed in `objects` is caught even if it cannot move or is also in `ignore`; those
    // two conditions narrow `for_all` alone.
    return first([rule](const ObjectData& object) {
        return contains(rule->objects, object.getKindId()) ||
               (rule->for_all && object.isMovable() && !contains(rule->ignore, object.getKindId()));
    });
}

const GeneratorData::Spawner* CellData::callGenerator(const KindCounts& counts, GeneratorData::SpawnerUses& uses,
                                                      RandomSequence& random) {
    // Generators have priority in the order of pushGenerator(): the first to return a spawner ends
    // the search, and only that spawner's count rises. Null means that none fired.
    for (GeneratorData* generator : generators) {
        if (const GeneratorData::Spawner* spawner = generator->spawn(counts, uses, random)) {
            ++uses[spawner];
            return spawner;
        }
    }
    return nullptr;
}

void CellData::onBooster(const ProtoBooster& booster) {
    // Judges by what a hit would reach, so under a living hold only the hold counts, not the chip
    // beneath it. With no targets, the hammer and the snake are refused but the arrow is allowed,
    // as nothing there has Trait::Grow. A booster of any other class leaves the flag as it was.
    const ObjectList targets = getDestroyableObjects();
    const auto anyTargetHas = [&](Trait trait) {
        return std::ranges::any_of(targets, [trait](const ObjectData* object) { return object->has(trait); });
    };
    if (booster.isExactly<ProtoBoosterHammer>()) {
        forBooster = !targets.empty();
    } else if (booster.isExactly<ProtoBoosterArrow>()) {
        forBooster = !anyTargetHas(Trait::Grow);
    } else if (booster.isExactly<ProtoBoosterSnake>()) {
        forBooster = anyTargetHas(Trait::Combines);
    } else if (booster.isExactly<ProtoBoosterSwap>()) {
        forBooster = getMovableObject() != nullptr;
    }
}

void CellData::setTutorialFlag(bool flag, bool running) {
    tutorialFlag = flag;
    tutorialRunning = running;
}

}  // namespace game
