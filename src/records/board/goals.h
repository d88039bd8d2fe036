// How a stage is won: its moves, star scores and goals.
#pragma once

#include "kavrel/record.h"
#include "records/base/resource_ref.h"

namespace game {

/// A goal: destroy as many objects of these kinds as the board starts with.
struct ConfDestroyAll : MetaBaseStruct {
    std::vector<uint32_t> objects;  ///< The kinds that count; the first also identifies the goal on screen.
    ResourceRef icon;               ///< Empty: the picture of the first kind.

    KAVREL_RECORD(ConfDestroyAll, MetaBaseStruct, objects, icon)
};

/// A goal: destroy a number of objects of these kinds.
struct ConfDestroyObjects : MetaBaseStruct {
    std::vector<uint32_t> objects;  ///< The kinds that count; the first also identifies the goal on screen.
    uint32_t count = 0;             ///< How many.
    ResourceRef icon;               ///< Empty: the picture of the first kind.

    KAVREL_RECORD(ConfDestroyObjects, MetaBaseStruct, objects, count, icon)
};

struct ConfEndCondition : MetaBaseStruct {
    uint32_t star_1 = 0;                              ///< Score for one star, which is needed to win.
    uint32_t star_2 = 0;                              ///< Score for two stars.
    uint32_t star_3 = 0;                              ///< Score for three stars, and of a full score bar.
    std::vector<ConfDestroyAll> destroy_all;          ///< The first goals.
    std::vector<ConfDestroyObjects> destroy_objects;  ///< The goals after them.
    uint32_t moves = 0;                               ///< The moves that the stage starts with.

    KAVREL_RECORD(ConfEndCondition, MetaBaseStruct, star_1, star_2, star_3, destroy_all, destroy_objects, moves)
};

}  // namespace game
