/*
 * Folds the special-swap table into sorted lists of kinds, two for each side of a swap, and
 * answers for a pair by binary search in them. It looks only at kinds and at whether an object has
 * powers at all, so a pair that passes must still be checked against the table.
 */
#include "board/special_swap_roles.h"

#include <algorithm>

#include "board/object_data.h"
#include "records/board/special_swaps.h"

namespace game {
namespace {

// Leaves the list sorted and free of duplicates, as the binary search needs: {3, 7} and {7, 5}
// give {3, 5, 7}.
void addKinds(std::vector<uint32_t>& kinds, const std::vector<uint32_t>& more) {
    kinds.insert(kinds.end(), more.begin(), more.end());
    std::sort(kinds.begin(), kinds.end());
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
}

}  // namespace

SpecialSwapRoles::SpecialSwapRoles(const ConfSpecialSwaps* table) {
    // With no table the lists stay empty, so mayFit is false for every pair.
    if (!table) {
        return;
    }
    for (const ConfSpecialSwap& entry : table->special_swap) {
        _active.add(entry.object_active);
        _passive.add(entry.object_passive);
    }
}

bool SpecialSwapRoles::mayFit(const ObjectData& a, const ObjectData& b) const {
    return (_active.mayFit(a) && _passive.mayFit(b)) || (_active.mayFit(b) && _passive.mayFit(a));
}

void SpecialSwapRoles::Side::add(const ObjectWithPower& matcher) {
    addKinds(matcher.power.empty() ? askingNoPower : askingAPower, matcher.object);
}

bool SpecialSwapRoles::Side::mayFit(const ObjectData& object) const {
    const uint32_t kind = object.getKindId();
    return std::binary_search(askingNoPower.begin(), askingNoPower.end(), kind) ||
           (!object.getPowers().empty() && std::binary_search(askingAPower.begin(), askingAPower.end(), kind));
}

}  // namespace game
