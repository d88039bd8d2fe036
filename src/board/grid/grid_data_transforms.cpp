// Transformations, queued and immediate, and transform cells.
#include <algorithm>

#include "board/traversal.h"
#include "resources/config_manager.h"

namespace game {
namespace {

/// The kind that a dead object's successor would end up with; null if that kind is missing.
const ConfObject* successorKind(const ObjectTransform& pending) {
    // Null here means a return to the last stored state, so the successor's kind is the one on top
    // of the store. An empty store gives null, and the caller then makes no successor.
    if (!pending.transformation) {
        return pending.object->haveStore() ? pending.object->getStore().back().config : nullptr;
    }
    // A spawn of 0 means that the transformation changes no kind, so the successor keeps the kind
    // recorded at queueing.
    return pending.transformation->spawn
               ? ConfigManager::getInstance().expect<ConfObject>(pending.transformation->spawn)
               : pending.kind;
}

// A kind that is not physical fits anywhere. A physical one needs its layer free of living
// physical objects; the dying do not count, because they stay in the stack until the refill sweeps
// them out.
bool hasRoomFor(const CellData& cell, const ConfObject& kind) {
    return !kind.physical || std::ranges::none_of(cell.getStack(), [&](const ObjectData* object) {
        return object->isPhysical() && !object->isPrepareToDie() && object->getLayer() == kind.layer;
    });
}

bool catchIn(ObjectData& object, uint32_t kindId) {
    const auto* kind = ConfigManager::getInstance().expect<ConfObject>(kindId);
    if (!kind || object.isPrepareToDie()) {
        return false;
    }
    // The old state must be stored before initConfig() overwrites it: a later transform() with a
    // null transformation goes back to it.
    object.pushStore(object.getRaw());
    object.initConfig(*kind, true);
    return true;
}

/// Says whether the object's powers changed.
bool changePowers(ObjectData& object, const ConfTransformCell& rule) {
    if (!rule.add_powers.empty()) {
        if (object.havePowerLikeThis(rule.add_powers)) {
            return false;
        }
        // Powers that are missing from the configuration must not count as a change, or the turn would never end.
        const PowerList before = object.getPowers();
        object.addPowers(rule.add_powers, rule.disable_power);
        return object.getPowers() != before;
    }
    if (rule.disable_power) {
        // Read before the powers are stripped, so that an object standing on the cell with no
        // powers left reports no change.
        const bool hadPowers = !object.getPowers().empty();
        object.addPowers({}, true);
        return hadPowers;
    }
    return object.disablePowerLikeThis(rule.disable_power_by_conf);
}

}  // namespace

// The entry holds the cell, a shared reference and the present kind, so it can still be carried
// out if the object dies before the Transform step. Only the pointer to the transformation is
// kept, so the record must live until then.
void GridData::transform(ObjectData& object, const ConfObjectTransform* transformation) {
    _transforms.push_back({getCell(object.getPosition()), object.share(), object.getConfig(), transformation});
}

void GridData::transformObject(ObjectData& object, const ConfObjectTransform& transformation) {
    object.setPowerApplied(false);
    if (const auto* kind =
            transformation.spawn ? ConfigManager::getInstance().expect<ConfObject>(transformation.spawn) : nullptr) {
        // The kind comes first, since the powers and the self-destruction mark below are set on
        // top of it. If the kind is missing, the object keeps its own and disable_power still
        // strips it.
        object.initConfig(*kind, transformation.disable_power);
    } else if (transformation.disable_power) {
        object.addPowers({}, true);
    }
    // Added after any stripping, so a transformation with both disable_power and add_power leaves
    // just the new powers.
    object.addPowers(transformation.add_power, false);
    if (transformation.self_destroy) {
        const ObjectList exposed = getCell(object.getPosition())->getDestroyableObjects();
        // One held object among the exposed ones withholds the mark, and also clears a mark set
        // earlier.
        object.setSelfDestroy(std::ranges::none_of(exposed, &ObjectData::isHold));
    }
}

ObjectData* GridData::applyTransform(EventTree& tree, ObjectData& object, const ConfObjectTransform& transformation,
                                     const ConfPower* cause) {
    if (object.isPrepareToDie()) {
        return nullptr;
    }
    transformObject(object, transformation);
    tree.pushEvent(EventTree::Type::TransformSpawn, object.share(), object.getPowers(), cause);
    return &object;
}

ObjectData* GridData::applyTransform(const ObjectTransform& pending) {
    ObjectData* object = pending.object.get();
    if (object->isPrepareToDie()) {
        // One death can queue several entries, as when two combinations share their head.
        const ConfObject* kind = successorKind(pending);
        // If two entries give a dead chip physical successors on the same layer, the first takes
        // the place and the second ends here with null.
        if (!kind || !hasRoomFor(*pending.cell, *kind)) {
            return nullptr;
        }
        // The successor starts as the dead object's kind and is then transformed like a living
        // one, which is why successorKind() has to work out the final kind beforehand.
        object = getNewObject(pending.kind, pending.cell->getX(), pending.cell->getY());
        pending.cell->pushObject(object);
    }
    if (pending.transformation) {
        transformObject(*object, *pending.transformation);
    } else {
        // The store is read from the queued object, not from the successor, which has no history
        // of its own.
        object->initRaw(pending.object->getStore());
    }
    return object;
}

void GridData::checkTransformCell(EventTree& tree, bool catching) {
    for (const CellData& cell : ReadingOrder(*this)) {
        ObjectData* object = cell.has(Trait::TransformCell) ? cell.getTransformCellObject() : nullptr;
        if (!object) {
            continue;
        }
        const ConfTransformCell& rule = *cell.getTransformCellRule();
        if (rule.destroy) {
            kill(*object, tree, nullptr, Hit::Forced);
            continue;
        }
        // A rule with catch_in changes the kind only on a quiet board; at other times the same
        // rule goes to changePowers().
        const bool catches = catching && !rule.catch_in.empty();
        if (catches ? catchIn(*object, rule.catch_in.front()) : changePowers(*object, rule)) {
            tree.pushEvent(EventTree::Type::TransformSpawn, object->share());
        }
    }
}

}  // namespace game
