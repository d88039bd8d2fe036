// The shapes that a combination can have, and what each shape leaves behind.
#pragma once

#include "records/board/transforms.h"

namespace game {

KAVREL_ENUM(EnumPatternType, Horizontal = 1, Vertical = 2);

struct ConfPattern : MetaBaseStruct {
    std::vector<EnumPatternType::Value> type;  ///< The combination needs a line in each of these directions.
    uint32_t min_length = 0;                   ///< Cells that its longest line must have.

    KAVREL_RECORD(ConfPattern, MetaBaseStruct, type, min_length)
};

struct ConfCombinationPatterns : MetaBaseStruct {
    std::string name;     ///< Selects the reaction.
    ConfPattern pattern;  ///< The shape that earns this name.

    KAVREL_RECORD(ConfCombinationPatterns, MetaBaseStruct, name, pattern)
};

/// Of each list only the first element is used.
struct ConfPatternReaction : MetaBaseStruct {
    std::string name;                                 ///< The pattern that it answers.
    std::vector<ConfObjectTransform> head_modifiers;  ///< For the first physical object that the scan reaches.
    std::vector<ConfObjectTransform> tail_modifiers;  ///< For each physical object after a head.

    KAVREL_RECORD(ConfPatternReaction, MetaBaseStruct, name, head_modifiers, tail_modifiers)
};

}  // namespace game
