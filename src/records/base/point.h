// A point or a vector as records hold it.
#pragma once

#include "kavrel/record.h"

namespace game {

struct ConfPoint : MetaBaseStruct {
    float x = 0;  ///< To the right.
    float y = 0;  ///< Upward.

    KAVREL_RECORD(ConfPoint, MetaBaseStruct, x, y)
};

}  // namespace game
