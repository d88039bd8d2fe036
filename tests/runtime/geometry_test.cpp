/*
 * Checks how affine maps combine, invert and carry rectangles.
 */
#include "runtime/geometry.h"

#include <gmock/gmock.h>

namespace runtime {
namespace {

constexpr Affine kQuarterTurn{0, 1, -1, 0, 0, 0};
constexpr Affine kStretchAndShift{2, 0, 0, 4, 10, 20};

TEST(Geometry, MapsComposeInnerFirstAndInvert) {
    // The right-hand map acts first: the turn takes (1, 3) to (-3, 1), then the stretch gives 2 *
    // -3 + 10 = 4 and 4 * 1 + 20 = 24.
    const Affine both = kStretchAndShift * kQuarterTurn;
    EXPECT_EQ(both.apply({1, 3}), (Vec2{4, 24}));
    EXPECT_EQ(both.inverted().apply({4, 24}), (Vec2{1, 3}));
    EXPECT_EQ(both.bounds({{0, 0}, {1, 3}}), (Rect{{4, 20}, {6, 4}}));
}

TEST(Geometry, NothingHitsWhatIsScaledToNothing) {
    EXPECT_FALSE((Rect{{0, 0}, {100, 100}}).contains(Affine{0, 0, 0, 0, 5, 5}.inverted().apply({5, 5})));
}

}  // namespace
}  // namespace runtime
