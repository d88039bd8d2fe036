// Worn jewels: charging them, and what their modifiers do to the board.
#include <algorithm>

#include "board/board_random.h"
#include "board/traversal.h"
#include "records/board/object_kinds.h"
#include "records/economy/modifiers.h"
#include "resources/config_manager.h"

namespace game {
namespace {

/// Leaves `count` of the cells, chosen at random; one even for a count of 0.
void keepRandom(std::vector<CellData*>& cells, uint32_t count, RandomSequence& random) {
    random.shuffle(cells);
    // Since the order is random by now, keeping the front keeps a random choice. Of 5 cells a
    // count of 0 keeps 1, of 3 cells a count of 10 keeps 3, and an empty list stays empty.
    cells.resize(std::min<size_t>(cells.size(), std::max(count, 1u)));
}

}  // namespace

// Replaces the whole list, while the overload for jewels appends to it. Statistics are reset
// before the update, so that the update then works from the board's current destruction statistic.
void GridData::setModificators(std::vector<Modificator> modificators) {
    _modificators = std::move(modificators);
    for (Modificator& modificator : _modificators) {
        modificator.resetStats();
    }
    updateModificators();
}

// Adds to whatever modificators are already there, so a second call with the same jewels would
// enter them twice.
void GridData::setModificators(const std::vector<const ProtoJewelry*>& jewels) {
    for (const ProtoJewelry* jewel : jewels) {
        _modificators.emplace_back().setProto(jewel);
    }
    updateModificators();
}

// countDestruction calls this after each destruction it has added to the statistic, which is how
// jewels follow what happens on the board.
void GridData::updateModificators() {
    for (Modificator& modificator : _modificators) {
        modificator.update(_destroyStatistic);
    }
}

uint32_t GridData::getModifiersChargeBonus() const {
    uint32_t sum = 0;
    for (const Modificator& modificator : _modificators) {
        sum += modificator.getEfficiencyBonus();
    }
    return sum;
}

/// Fires the first jewel that has anything to fire; the others wait until the board is at rest again.
bool GridData::fireChargedJewel() {
    for (uint32_t index = 0; index < _modificators.size(); ++index) {
        // Jewels are asked in list order and the search stops at the first non-empty answer, so
        // jewels later in the list are not asked in this call. All charges of the jewel that
        // answers are applied together.
        const std::vector<Modificator::ChargeModifier> fired = _modificators[index].useChargeModifiers();
        for (const Modificator::ChargeModifier& charge : fired) {
            applyModifier(*charge.modifier, charge.amount, index);
        }
        if (!fired.empty()) {
            return true;
        }
    }
    return false;
}

// The index is the jewel's position in _modificators and goes into the events, so they tell which
// jewel acted. Types without a case do nothing.
void GridData::applyModifier(const ConfModifier& modifier, uint32_t amount, uint32_t index) {
    switch (modifier.type) {
        case EnumPropertyModifier::AddScore:
            // The amount is added as it is, without the combo factor that countDestruction
            // applies.
            addScore(amount);
            push(EventData::createApplyModifier(index, {}, amount));
            break;
        case EnumPropertyModifier::RecolorChips: addChipsToFieldRandom(modifier.chip, amount, index); break;
        case EnumPropertyModifier::KillWeeds: dealDamageByRTTI(ConfWeed::_rtti(), amount, index); break;
        case EnumPropertyModifier::KillChains: dealDamageByRTTI(ConfChain::_rtti(), amount, index); break;
        case EnumPropertyModifier::KillBoulders: dealDamageByRTTI(ConfBoulder::_rtti(), amount, index); break;
        case EnumPropertyModifier::KillGrowths: dealDamageByRTTI(ConfGrow::_rtti(), amount, index); break;
        default: break;
    }
}

// The count limits cells, not objects: each chosen cell has one matching object hit, even if it
// holds several.
void GridData::dealDamageByRTTI(const RTTI& rtti, uint32_t count, uint32_t index) {
    std::vector<CellData*> cells =
        cellsWhere([&](const CellData& cell) { return !cell.getObjectsByRTTI(rtti).empty(); });
    keepRandom(cells, count, random().general);

    EventTree tree;
    std::vector<ObjectRef> struck;
    for (const CellData* cell : cells) {
        // A power set off by an earlier hit may have transformed it.
        const ObjectList objects = cell->getObjectsByRTTI(rtti);
        if (objects.empty()) {
            continue;
        }
        ObjectData& object = *objects.front();
        // The reference is taken before the hit and goes into the event below. It is kept even if
        // kill then refuses the hit.
        struck.push_back(object.share());
        kill(object, tree);
        // The kill above names no power, because isImmune turns away every hit on a growth that
        // comes with one. The growth then also moves on to its grow_transform.
        if (object.isGrow()) {
            queueSuccessor(object, object.getConfig()->grow_transform);
        }
    }
    // The tree stays empty when no hit got through, and then neither event is pushed. Otherwise
    // the jewel's event goes before the tree of what it caused.
    if (!tree.empty()) {
        push(EventData::createApplyModifier(index, std::move(struck), 0));
        push(EventData::createEventTree(std::move(tree)));
    }
}

void GridData::addChipsToFieldRandom(uint32_t kindId, uint32_t count, uint32_t index) {
    const auto* kind = ConfigManager::getInstance().expect<ConfObject>(kindId);
    // With no record for the kind there is nothing to recolour into, and no event is pushed.
    if (!kind) {
        return;
    }
    std::vector<CellData*> cells = cellsWhere([kindId](const CellData& cell) {
        const ObjectData* chip = cell.getCombinationObject();
        // Chips that already are of this kind would waste a recolouring. Those with powers keep
        // them, and dying ones are left to die. As the chip is tested here, the loop below can use
        // it without a null check.
        return chip && chip->getKindId() != kindId && chip->getPowers().empty() && !chip->isPrepareToDie();
    });
    keepRandom(cells, count, random().general);

    for (CellData* cell : cells) {
        const ObjectRef chip = cell->getCombinationObject()->share();
        // findCombinations passes over sleeping cells, so the cell must be awake for a line made
        // by the new colour to be found.
        cell->wakeup();
        chip->initConfig(*kind, true);
        push(EventData::createApplyModifier(index, {chip}, 0));
        push(EventData::createTransformations({{chip}}));
        _transforms.clear();
    }
}

}  // namespace game
