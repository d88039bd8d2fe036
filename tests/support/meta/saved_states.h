// Saved games that differ in their weight, and in a mark by which a test tells them apart.
#pragma once

#include <cstdint>

#include "records/save/data_game.h"

namespace support {

/// One level of one star for each unit of weight.
inline game::DataGame savedState(uint32_t weight, uint32_t mark) {
    game::DataGame state;
    game::DataWorld& world = state.world.emplace_back();
    world.player.crystal = mark;
    for (uint32_t level = 1; level <= weight; ++level) {
        world.collections.rounds.push_back({.win = 1, .level = level, .round = 1, .stars = 1});
    }
    return state;
}

/// 0 for an empty state.
inline uint32_t markOf(const game::DataGame& state) {
    return state.world.empty() ? 0 : state.world.front().player.crystal;
}

}  // namespace support
