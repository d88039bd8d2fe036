// What the results of a level, and of a chapter, must be like.
#pragma once

#include <string>
#include <vector>

#include "playtest/trial.h"

namespace playtest {

/// The limits that a level breaks, in words. `number` is its place on the map, from 1; 0 for a level that has none.
std::vector<std::string> judgeLevel(const Tally& tally, uint32_t number);

/// The same for a chapter, given the win rates of its levels in order: it must get harder, with respites on the way.
std::vector<std::string> judgeChapter(const std::vector<double>& winRates);

}  // namespace playtest
