#include "windows/level/distribution.h"

#include <bit>
#include <numeric>

#include "kavrel/random.h"

namespace game {

namespace {

uint32_t drawBits() {
    return static_cast<uint32_t>(RandomUtils::getInstance().get(RandomGenerator::General)());
}

/// Uniform from 1 to `most`. It rejects rather than scales, so that a seed gives the same draws with any standard
/// library.
uint32_t drawUpTo(uint32_t most) {
    if (most <= 1) return 1;
    const uint32_t mask = UINT32_MAX >> std::countl_zero(most - 1);
    uint32_t value = 0;
    do {
        value = drawBits() & mask;
    } while (value >= most);
    return value + 1;
}

}  // namespace

int32_t distribution(const std::vector<uint32_t>& weights) {
    if (weights.empty()) {
        drawBits();
        return -1;
    }
    uint32_t left = drawUpTo(std::accumulate(weights.begin(), weights.end(), uint32_t{0}));
    size_t index = 0;
    for (; index + 1 < weights.size() && left > weights[index]; ++index) left -= weights[index];
    return static_cast<int32_t>(index);
}

}  // namespace game
