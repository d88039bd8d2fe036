// Makes a test's random draws repeatable.
#pragma once

#include "kavrel/random.h"

namespace support {

/// Seeds every generator of the game.
inline void seedRandom(uint32_t seed) {
    for (const auto key : {game::RandomGenerator::General, game::RandomGenerator::Board}) {
        game::RandomUtils::getInstance().get(key).seed(seed);
    }
}

}  // namespace support
