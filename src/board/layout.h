// Reading a stage's map and legend: what each cell is to hold.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "records/board/grid.h"

namespace game {

class RandomSequence;

/// A legend entry, with its stack variation drawn and its kinds looked up. It points into the stage's record.
struct Legend {
    std::string symbol;
    std::string parent;
    std::vector<const ConfObject*> objects;  ///< The generators, then the stack.
    std::vector<const ConfRandom*> randoms;
    std::vector<const ConfObjectTransform*> transforms;
    const ConfPortalLink* portal = nullptr;
};

using LegendMap = std::unordered_map<std::string, Legend>;

/// The map's bytes other than spaces, divided by the width, which must not be 0.
uint32_t layoutHeight(const ConfGrid& grid);

const ConfStackVariation& chose_random_variation(const std::vector<ConfStackVariation>& variations,
                                                 RandomSequence& random);
LegendMap fill_legend_map(const ConfGrid& grid, RandomSequence& random);

/// Cuts the rows into one token per cell. A token ends as soon as it is a symbol, or at a space; not at a row's end.
std::vector<std::string> map2vector(const std::vector<std::string>& rows, const LegendMap& legend);

/// Appends the kind, unless it would be a second physical object on its layer.
void check_and_add_object_to_stack(std::vector<const ConfObject*>& stack, const ConfObject* kind);

/// The contents of a symbol followed by those of its ancestors. Its portal is the nearest that has a `uid`, or null.
/// A token that is no symbol has no contents.
Legend withAncestors(const std::string& symbol, const LegendMap& legend);

}  // namespace game
