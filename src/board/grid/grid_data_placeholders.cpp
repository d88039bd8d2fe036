// Giving placeholders their kinds.
#include <utility>

#include "board/board_random.h"
#include "board/lists.h"
#include "board/traversal.h"

namespace game {
namespace {

using Kinds = std::vector<const ConfObject*>;

// Fixes one place after another, drawing for it from what is left. With 4 kinds and i at 1 the
// bound is 2, so the highest index is 3, the last. The condition is written as a sum because
// size() - 1 would wrap around for an empty list.
void shuffleCandidates(Kinds& kinds, RandomSequence& random) {
    for (size_t i = 0; i + 1 < kinds.size(); ++i) {
        std::swap(kinds[i], kinds[i + random.upTo(kinds.size() - 1 - i)]);
    }
}

/// The candidates that the cell's neighbours hold, each once for every neighbour that holds it.
Kinds kindsAround(const CellData& cell, const Kinds& candidates) {
    Kinds kinds;
    kinds.reserve(cell.getNeighbors().size());
    for (const ConfObject* candidate : candidates) {
        // A kind that two neighbours hold is listed twice and so gets two tries in drawKind.
        for (const CellData* neighbour : {cell.getLeft(), cell.getBottom(), cell.getRight(), cell.getTop()}) {
            if (const ObjectData* object = neighbour ? neighbour->getObjectWithConf(*candidate) : nullptr) {
                kinds.push_back(object->getConfig());
            }
        }
    }
    return kinds;
}

}  // namespace

void GridData::applyRandom() {
    for (const ObjectRef& placeholder : _randomObjects) {
        // A placeholder that is no longer in a cell gets no kind.
        if (placeholder->getCell()) {
            // Each placeholder sees the kinds given to those before it, so the order of the list
            // affects the result.
            drawKind(*placeholder);
            placeholder->getCell()->wakeup();
        }
    }
    _randomObjects.clear();
    // Every cell is woken, so the next findCombinations searches the whole board again.
    for (CellData& cell : _cells) {
        cell.wakeup();
    }
    if (_deferredTransforms.empty()) {
        return;
    }
    // These wait until the placeholders have their kinds. Walking the board in reading order keeps
    // the order of the map out of the result.
    for (const CellData& cell : ReadingOrder(*this)) {
        if (const auto deferred = _deferredTransforms.find(cell.getId()); deferred != _deferredTransforms.end()) {
            transformChips(cell, deferred->second);
        }
    }
    _deferredTransforms.clear();
}

/// The entropy is the chance to try a neighbour's kind first. If every kind completes a line, the last one stays.
void GridData::drawKind(ObjectData& placeholder) {
    RandomSequence& draws = random().rules;
    Kinds candidates = placeholder.getCandidates();
    // A placeholder without candidates of its own may become any of the board's chip kinds.
    if (candidates.empty()) {
        candidates = findKinds(_chipKinds);
    }
    shuffleCandidates(candidates, draws);

    const Kinds nearby = kindsAround(*placeholder.getCell(), candidates);
    for (const ConfObject* kind : nearby) {
        // The kind has to be set before the test, because completesLine searches with the object
        // as it is. A rejected kind is simply overwritten by the next try.
        placeholder.initConfig(*kind, true);
        if (draws.passes(_entropy) && !completesLine(placeholder)) {
            return;
        }
    }
    for (const ConfObject* kind : candidates) {
        // Kinds held by a neighbour had their tries above and are not repeated. A composed kind is
        // unfolded into a plain kind and its powers, and one that cannot be unfolded is skipped.
        const std::optional<ComposedKind> composed = contains(nearby, kind) ? std::nullopt : unfoldComposition(*kind);
        if (!composed) {
            continue;
        }
        placeholder.initConfig(*composed->kind, true);
        placeholder.addPowers(composed->powers, false);
        if (!completesLine(placeholder)) {
            return;
        }
    }
}

bool GridData::completesLine(ObjectData& object) {
    // The object must be in a cell. The search overwrites the shared probe, so an earlier result
    // has to be copied before calling this.
    return _probe.search(&object, object.getCell(), nullptr, true);
}

}  // namespace game
