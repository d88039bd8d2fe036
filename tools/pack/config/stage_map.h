// A stage's board as authors draw it: a block of text, and a legend keyed by character.
#pragma once

#include "pack/source/value.h"

namespace pack {

/// Rewrites `map` and `legend` to the record's lists, and fills in what follows from them.
void expandStageMap(Value& stage);

}  // namespace pack
