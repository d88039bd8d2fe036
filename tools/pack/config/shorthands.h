// The short forms that some records may be written in, rewritten to their fields by name.
#pragma once

#include "kavrel/record.h"
#include "pack/source/value.h"

namespace pack {

void expandShorthands(const game::RTTI& rtti, Value& record);

/// A map of nothing but stocks stands for a list of amounts or rewards, with one for each stock.
void expandListShorthands(const game::RTTI& elementClass, Value& list);

}  // namespace pack
