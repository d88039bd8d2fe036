// A small configuration that has every mechanic of the board.
//
// Kinds, each "@chip/" and its name:
//   red green blue yellow purple orange   chips worth 10 points
//   multicolor   swapped with a chip, it takes every chip of that kind
//   hole, stone (fixed and immortal), floor (nothing falls out of its cell)
//   box, crate   fixed, hit by neighbours; the crate takes two hits, which count as boxes
//   chain        holds its cell          ice1, ice2   hold and hide theirs, and are hit by neighbours
//   weed         lies under a chip       boulder      falls, and ignores plain hits
//   seed, sprout growths: a seed becomes a sprout, a sprout a red chip
//   frog         a jumper with three hit points       nest   leaves a blue chip when it dies
//   buoy         falls, and counts when it reaches a drain
//   drain, oil, wash, snow, shrine   transform cells that destroy buoys, add the power "dirty", take it away,
//                                    turn a chip into a snowball, and add up to two doppelgangers
//   vent, spark  emit slime, and the power "dirty"
//   egg, spore, fuse   mutate into a green chip, into a chain, and into having the power "bomb"
// Powers, each "@power/" and its name: h-line, v-line, bomb, mega_bomb, multicolor, multicolor_line, clear, commonest,
//   dirty (drops the score), virus.
// Four in a line leave a line power, a corner a bomb, and five a multicolor.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "records/board/object_kinds.h"
#include "records/board/power.h"
#include "records/board/rule.h"
#include "support/resources/configs.h"

namespace support {

/// Puts the configuration into the store, unless it has rules already.
void loadBoardConfig();

/// A record of that configuration, for a test to change before it builds its board.
template <class T = game::ConfObject>
T& editBoardConfig(game::ConfigKey key) {
    loadBoardConfig();
    return editConfig<T>(key);
}

inline game::ConfRule& editRules() {
    return editBoardConfig<game::ConfRule>("@config/rule");
}

std::vector<uint32_t> ids(std::initializer_list<std::string_view> names);

/// The ids of the six chips.
std::vector<uint32_t> chipIds();

}  // namespace support
