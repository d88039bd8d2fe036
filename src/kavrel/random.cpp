/*
 * Hands out generators from a map in a singleton, creating each on its first request.
 */
#include "kavrel/random.h"

#include "runtime/singleton.h"
#include "runtime/wall_clock.h"

namespace game {

RandomUtils& RandomUtils::getInstance() {
    return runtime::Singleton<RandomUtils>::get();
}

void RandomUtils::destroyInstance() {
    runtime::Singleton<RandomUtils>::destroy();
}

std::mt19937& RandomUtils::get(RandomGenerator key) {
    if (const auto found = _generators.find(key); found != _generators.end()) return found->second;
    // Adding another key later leaves this reference valid, since a map does not move its
    // elements.
    return _generators.emplace(key, static_cast<uint32_t>(runtime::wallClockSeconds())).first->second;
}

float randomUnit(RandomGenerator key) {
    return std::generate_canonical<float, std::numeric_limits<float>::digits>(RandomUtils::getInstance().get(key));
}

}  // namespace game
