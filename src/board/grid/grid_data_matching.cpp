// Combinations and what they leave behind, special swaps, self-destruction and the combo.
#include <algorithm>

#include "board/lists.h"
#include "board/rule.h"
#include "board/traversal.h"
#include "records/board/power.h"
#include "records/board/special_swaps.h"

namespace game {
namespace {

// getReaction looks this name up like any other, so a skipped kind gets a reaction only if the
// rules hold one under it.
constexpr std::string_view kSkippedPattern = "Empty";

// The length and the types are tested apart: lines of 3 and 5 satisfy a min_length of 4 through
// the longer one, whichever line supplies the type. A pattern that lists no types fits by length
// alone.
bool fits(const ConfPattern& pattern, const std::vector<PatternInfo>& lines) {
    uint32_t longest = 0;
    for (const PatternInfo& line : lines) {
        longest = std::max(longest, line.length);
    }
    const auto hasLine = [&](EnumPatternType::Value type) {
        return std::ranges::find(lines, type, &PatternInfo::type) != lines.end();
    };
    return pattern.min_length <= longest && std::ranges::all_of(pattern.type, hasLine);
}

/// Gives the objects of a combination, in the order they are hit, their part in its reaction.
class Casting {
public:
    // A null transformation means that the object gets nothing beyond its kill.
    struct Part {
        const ConfObjectTransform* transformation = nullptr;
        bool givesPoints = false;  ///< To the combination's first object.
    };

    // The reaction is looked up for the whole combination, and a missing one leaves both head and
    // tail null. A growing combination takes neither; its objects use their own grow_transform.
    explicit Casting(const CombinationInfo& combination) : _growing(combination.object->isGrow()) {
        const ConfPatternReaction* reaction = GridData::getReaction(GridData::getCombinationPattern(combination));
        if (reaction && !_growing) {
            _head = firstOf(reaction->head_modifiers);
            _tail = firstOf(reaction->tail_modifiers);
        }
    }

    /// A virus leaves no head and no tail behind; a growth still grows.
    void infect() { _infected = true; }

    // Must be called once for each object in hit order, since the answer depends on the earlier
    // calls. Say the head goes to the second of three objects, the first not being physical: the
    // first gets nothing, the second the head, the third the tail, and only the third gives its
    // points away.
    Part next(const ObjectData& object) {
        if (_headFound) {
            return {object.isPhysical() && !_infected ? _tail : nullptr, true};
        }
        // Without a head no object can become one, so the tail is not handed out either, and every
        // object gives its points to the first.
        if (!_head && !_growing) {
            return {nullptr, true};
        }
        const ConfObjectTransform* offered = _growing ? firstOf(object.getConfig()->grow_transform) : _head;
        // The head counts as found even if a virus then withholds it, so the objects after it
        // still give their points. Until a physical object with an offer turns up, each call tries
        // again.
        _headFound = offered && object.isPhysical();
        return {_headFound && (_growing || !_infected) ? offered : nullptr, false};
    }

private:
    bool _growing;
    bool _infected = false;
    bool _headFound = false;
    const ConfObjectTransform* _head = nullptr;
    const ConfObjectTransform* _tail = nullptr;
};

// Called for one cell after another with the same list, so a neighbour shared by two cells of the
// combination is noted once. Neighbours may be null.
void noteNeighbours(const CellData& cell, const CombinationInfo& combination, std::vector<CellData*>& neighbours) {
    for (CellData* neighbour : cell.getNeighbors()) {
        if (neighbour && !contains(combination.cells, neighbour) && !contains(neighbours, neighbour)) {
            neighbours.push_back(neighbour);
        }
    }
}

}  // namespace

std::vector<CombinationInfo> GridData::findCombinations() {
    std::vector<CombinationInfo> combinations;
    for (CellData& cell : ReadingOrder(*this)) {
        ObjectData* chip = cell.getCombinationObject();
        // The probe is a member that the next search overwrites, so the result is copied into the
        // list. Other searches on the board use the same probe.
        if (!cell.isSleep() && chip && _probe.search(chip, &cell, nullptr, true)) {
            combinations.push_back(_probe);
        }
        // The cell falls asleep whether or not it gave a combination. It is not searched from
        // again until something wakes it.
        cell.sleep();
    }
    return combinations;
}

std::string_view GridData::getCombinationPattern(const CombinationInfo& combination) {
    if (combination.object && contains(boardRules().skip_patterns_object, combination.object->getKindId())) {
        return kSkippedPattern;
    }
    // The first entry that fits wins, so the order in the rules matters: an undemanding pattern
    // placed early hides a stricter one after it.
    for (const ConfCombinationPatterns& entry : boardRules().combination_patterns) {
        if (fits(entry.pattern, combination.lines)) {
            return entry.name;
        }
    }
    return {};
}

const ConfPatternReaction* GridData::getReaction(std::string_view pattern) {
    for (const ConfPatternReaction& reaction : boardRules().pattern_reaction) {
        if (reaction.name == pattern) {
            return &reaction;
        }
    }
    return nullptr;
}

void GridData::runTransformCellsFirst(EventTree& tree) {
    checkTransformCell(tree, false);
    // The pause follows only if the cells put something into the tree, so that an empty tree stays
    // empty.
    if (!tree.empty()) {
        tree.pushEvent(EventTree::Type::Pause);
    }
}

EventTree GridData::applyCombinations() {
    EventTree tree;
    // Read before any hit, because kills lower goals and could change the answer midway. All
    // combinations of this pass get the same value.
    const bool won = isWin();
    // All combinations are found before the first is applied, so the hits of one do not affect the
    // search for the next.
    std::vector<CombinationInfo> combinations = findCombinations();
    if (!combinations.empty()) {
        runTransformCellsFirst(tree);
    }
    for (CombinationInfo& combination : combinations) {
        applyCombination(combination, won, tree);
    }
    return tree;
}

void GridData::applyCombination(CombinationInfo& combination, bool won, EventTree& tree) {
    Casting casting(combination);
    // The cell that the player or the fall has just filled comes first, and so receives the new power.
    std::ranges::stable_sort(combination.cells, [](const CellData* a, const CellData* b) { return *a < *b; });
    // Comes before the hits, so that the chips already carry the virus's powers when kill fires
    // them.
    if (spreadVirus(combination, tree)) {
        casting.infect();
    }

    ObjectData* firstObject = nullptr;
    uint32_t points = 0;
    std::vector<CellData*> neighbours;
    for (const CellData* cell : combination.cells) {
        // A cell on hold has its own objects hit, but it does not pass the hit on to its
        // neighbours.
        if (!cell->isHold()) {
            noteNeighbours(*cell, combination, neighbours);
        }
        for (ObjectData* object : cell->getDestroyableObjects()) {
            firstObject = firstObject ? firstObject : object;
            // The kill comes before the transformation, which thus decides what the hit object
            // leaves behind. The result of kill is not looked at, so an object that refused the
            // hit still takes its part in the casting.
            kill(*object, tree);
            const Casting::Part part = casting.next(*object);
            if (part.transformation) {
                transform(*object, part.transformation);
            }
            if (part.givesPoints) {
                // With three chips scoring 10 each and the head on the first, the other two give
                // 10 + 10. The first is then set to add 20 to its own 10, and the others have
                // their base score cleared.
                points += object->getScore();
                object->clearBaseScore();
            }
        }
    }
    // The board has counted the points already; gathering them makes the screen show one sum.
    if (firstObject) {
        firstObject->setScoreAdd(points);
    }
    // Runs once after all the cells, so a neighbour touching several of them is hit a single time
    // by this combination.
    hitNeighbours(neighbours, won, tree);
}

bool GridData::spreadVirus(const CombinationInfo& combination, EventTree& tree) {
    // The pointer that getVirus returns serves as the test. The cells are sorted by now, so of
    // several viruses the first in that order is the one that spreads.
    const auto carrier = std::ranges::find_if(combination.cells, &CellData::getVirus);
    if (carrier == combination.cells.end()) {
        return false;
    }
    const ObjectData& virus = *(*carrier)->getVirus();
    std::vector<uint32_t> powerIds;
    for (const ConfPower* power : virus.getPowers()) {
        powerIds.push_back(power->id);
    }
    for (const CellData* cell : combination.cells) {
        ObjectData* chip = cell->getCombinationObject();
        // A chip that already has such a power is passed over, so it is not given the same powers
        // twice.
        if (chip && !chip->havePowerLikeThis(virus)) {
            chip->addPowers(powerIds, true);
            chip->resetDoppelganger();
            tree.pushEvent(EventTree::Type::TransformSpawn, chip->share());
        }
    }
    // Separates the spreading from the hits that applyCombination adds next.
    tree.pushEvent(EventTree::Type::Pause);
    return true;
}

void GridData::hitNeighbours(std::vector<CellData*>& neighbours, bool won, EventTree& tree) {
    // The neighbours were gathered in the order of the combination's cells; sorting by id makes
    // the order of the hits depend on the board alone.
    std::ranges::sort(neighbours, {}, &CellData::getId);
    for (const CellData* cell : neighbours) {
        ObjectData* chip = cell->getCombinationObject();
        // Stands before the trait check, so once the level is won a goal chip gets its bonus even
        // in a cell that a neighbour's hit does not reach.
        if (won && chip && isInGoals(*chip)) {
            chip->upBonus();
        }
        if (!cell->has(Trait::HitByNeighbour)) {
            continue;
        }
        for (ObjectData* object : cell->getDestroyableObjects()) {
            // The cell's trait only says that looking closer is worthwhile. Each object in it must
            // have the trait as well to be hit.
            if (object->has(Trait::HitByNeighbour)) {
                kill(*object, tree);
            }
        }
    }
}

// Entries are tried in order, each both ways round. If b fits the active side and a the passive
// one, the roles are exchanged, unless the entry is symmetric: then a stays active. Callers must
// therefore pass the object meant to lead as a. A null object or a missing table gives an empty
// result.
SpecialSwap GridData::findSpecialSwap(ObjectData* a, ObjectData* b) {
    const ConfSpecialSwaps* table = Rule::getInstance().specialSwaps();
    if (!a || !b || !table) {
        return {};
    }
    for (const ConfSpecialSwap& entry : table->special_swap) {
        if (*a == entry.object_active && *b == entry.object_passive) {
            return {a, b, &entry};
        }
        if (*b == entry.object_active && *a == entry.object_passive) {
            return entry.symmetry ? SpecialSwap{a, b, &entry} : SpecialSwap{b, a, &entry};
        }
    }
    return {};
}

EventTree GridData::checkSpecialSwap() {
    EventTree tree;
    if (_lastSwap.empty()) {
        return tree;
    }
    // The object now in the swap's second cell goes first, so it is the active one for a symmetric
    // entry.
    const SpecialSwap found =
        findSpecialSwap(_lastSwap.second->getMovableObject(), _lastSwap.first->getMovableObject());
    if (found.empty()) {
        return tree;
    }
    const auto change = [this](ObjectData& object, const ConfObjectTransform& transformation) {
        applyTransform({object.getCell(), object.share(), object.getConfig(), &transformation});
    };
    const auto setOff = [&](ObjectData& object, bool byHit) {
        // A hit goes through kill, with its counting and its loss of a hit point. Without one, the
        // object merely fires its powers.
        if (byHit) {
            kill(object, tree);
        } else {
            tree.pushStub();
            applyPower(object, tree);
        }
    };
    runTransformCellsFirst(tree);
    // Both objects are changed before either is set off, so each fires the powers it has after the
    // change, and the first chain meets the second object already changed.
    change(*found.active, found.conf->transform_active);
    change(*found.passive, found.conf->transform_passive);
    setOff(*found.active, found.conf->kill_active);
    setOff(*found.passive, found.conf->kill_passive);
    tree.pushEvent(EventTree::Type::Pause);
    return tree;
}

EventTree GridData::applySelfDestroy() {
    EventTree tree;
    for (const CellData& cell : ReadingOrder(*this)) {
        if (ObjectData* object = cell.getSelfDestroyObject()) {
            kill(*object, tree);
            // One object per call; others that are due wait for later calls.
            break;
        }
    }
    return tree;
}

KindCounts GridData::countChips(bool withoutGrow) const {
    KindCounts counts;
    for (const CellData& cell : _cells) {
        if (const ObjectData* chip = cell.getCombinationObject(withoutGrow)) {
            counts.add(chip->getKindId());
        }
    }
    return counts;
}

void GridData::upCombo() {
    // With a max_combo of 5, a combo of 4 rises to 5 and then stays there.
    _combo = std::min(_combo + 1, boardRules().max_combo);
    updateComboInChips();
}

void GridData::resetCombo() {
    // The combo starts at 1, not 0, because countDestruction multiplies the score by it.
    _combo = 1;
    updateComboInChips();
}

void GridData::updateComboInChips() {
    for (const CellData& cell : _cells) {
        ObjectData* object = cell.getMovableObject();
        // Objects whose record says no_combo keep the combo value they had.
        if (object && !object->getConfig()->no_combo) {
            object->setCombo(_combo);
        }
    }
}

}  // namespace game
