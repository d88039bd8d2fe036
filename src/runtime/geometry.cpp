/*
 * Intersects rectangles and inverts affine maps.
 */
#include "runtime/geometry.h"

#include <algorithm>

namespace runtime {
namespace {

constexpr float kFarAway = 1e18f;

}  // namespace

Rect Rect::intersected(const Rect& other) const {
    return between({std::max(minX(), other.minX()), std::max(minY(), other.minY())},
                   {std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())});
}

Affine Affine::inverted() const {
    const float determinant = a * d - b * c;
    if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    const float k = 1 / determinant;
    // The shift undoes the old one through the inverted linear part: scaling by 2 with tx = 6
    // gives a = 0.5 and tx = -3.
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace runtime
