// One random generator for each purpose, so that effects and rewards do not disturb the board's sequence.
#pragma once

#include <map>
#include <random>

namespace game {

enum class RandomGenerator {
    General = 0,  ///< Rewards, quests, effects, and the board's choices outside the making of objects.
    Board = 1,    ///< Filling, spawning, rolling, teleporting and shuffling.
};

/// For the main thread only.
class RandomUtils {
public:
    static RandomUtils& getInstance();
    static void destroyInstance();

    /// Seeded from the wall clock's seconds on first use.
    std::mt19937& get(RandomGenerator key);

private:
    std::map<RandomGenerator, std::mt19937> _generators;
};

/// A uniform draw from `low` to `high`, both included.
template <class Integer>
Integer randomInt(RandomGenerator key, Integer low, Integer high) {
    return std::uniform_int_distribution<Integer>(low, high)(RandomUtils::getInstance().get(key));
}

/// A uniform draw from 0 up to, but without, 1.
float randomUnit(RandomGenerator key);

}  // namespace game
