// The two sequences of random numbers that a board draws from.
#pragma once

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "kavrel/log.h"
#include "kavrel/random.h"

namespace game {

/// Draws from one of the game's named generators, or from a generator of its own.
class RandomSequence {
public:
    explicit RandomSequence(RandomGenerator key) : _engine(&RandomUtils::getInstance().get(key)) {}
    explicit RandomSequence(uint32_t seed) : _own(std::make_unique<std::mt19937>(seed)), _engine(_own.get()) {}

    /// From 0 to `most`, both included.
    uint32_t upTo(size_t most) {
        return std::uniform_int_distribution<uint32_t>(0, static_cast<uint32_t>(most))(*_engine);
    }
    bool coin() { return upTo(1) == 1; }
    /// Whether `chance` is at least a draw from 0 to 100; so a chance of 0 still passes once in 101.
    bool passes(uint32_t chance) { return upTo(100) <= chance; }

    template <class T>
    void shuffle(std::vector<T>& array) {
        std::shuffle(array.begin(), array.end(), *_engine);
    }

    template <class T>
    const T& pick(const std::vector<T>& array) {
        KAVREL_ASSERT(!array.empty());
        return array[upTo(array.size() - 1)];
    }

private:
    std::unique_ptr<std::mt19937> _own;
    std::mt19937* _engine;
};

/// The order of the draws is part of the game: equal seeds and equal moves give equal games.
struct BoardRandom {
    /// Layouts, spawns, new chips' kinds, portals, rolls, shuffles, random transformations and the hero bonus.
    RandomSequence rules;
    /// Row directions, and the choices of ice, emitters, mutators, jumpers and jewels.
    RandomSequence general;
};

}  // namespace game
