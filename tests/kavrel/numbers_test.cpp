/*
 * Checks the seeding of the random generators and the interpolation helpers against values worked
 * out by hand.
 */
#include <gtest/gtest.h>

#include "kavrel/interpolation.h"
#include "kavrel/random.h"
#include "runtime/wall_clock.h"

namespace game {
namespace {

using namespace std::chrono_literals;

TEST(Random, EachGeneratorIsSeededOnceFromTheClocksSeconds) {
    // 1234567 ms are 1234 whole seconds, the seed of the expected engine. Both generators start
    // with its first number, so each has a state of its own.
    runtime::setWallClock(1234567ms);
    RandomUtils& random = RandomUtils::getInstance();
    std::mt19937 expected(1234);
    const auto first = expected();
    EXPECT_EQ(random.get(RandomGenerator::Board)(), first);
    EXPECT_EQ(random.get(RandomGenerator::General)(), first);

    runtime::advanceWallClock(5s);
    // The second number of the same sequence: five seconds later the clock no longer affects the
    // generator.
    EXPECT_EQ(random.get(RandomGenerator::Board)(), expected());
}

TEST(Interpolation, EasesOutForPositiveValuesAndInForNegativeOnes) {
    EXPECT_FLOAT_EQ(lerp_flash(0, 10, 0.5f, 0), 5);
    // Halfway the eased share is 0.75 here and 0.25 below.
    EXPECT_FLOAT_EQ(lerp_flash(0, 10, 0.5f, 1), 7.5f);
    EXPECT_FLOAT_EQ(lerp_flash(0, 10, 0.5f, -1), 2.5f);
    // From 350 up to 10 are 20 degrees; 0.75 of them is 15, and 365 wraps to 5.
    EXPECT_FLOAT_EQ(angle_lerp_flash(350, 10, 0.5f, 1), 5);
}

TEST(Interpolation, AnglesTakeTheShorterWay) {
    const struct {
        // From 170 to -170 it is 20 degrees upwards, so halfway lies 180, given as -180. Full
        // turns drop out: 540 counts as 180, and -740 as -20.
        float from, to, halfway;
    } cases[] = {{170, -170, -180}, {-90, 90, 0}, {90, -90, 0},  {0, 360, 0},
                 {350, 10, 0},      {0, 540, 90}, {0, -740, -10}};
    for (const auto& [from, to, halfway] : cases)
        EXPECT_FLOAT_EQ(angle_lerp(from, to, 0.5f), halfway) << from << ' ' << to;
}

TEST(Interpolation, TheFastPowerIsRoughAndEndsForNegativeExponents) {
    // The exact power is 8; the rough result is pinned so that a change in it is noticed.
    EXPECT_NEAR(pow_fast_precise(2, 3), 7.768062, 1e-6);
    EXPECT_NEAR(pow_fast_precise(2, 3.5), 11.768059, 1e-6);
    EXPECT_NEAR(pow_fast_precise(2, -3), 1 / 7.768062, 1e-6);
}

}  // namespace
}  // namespace game
