#include "runtime/geometry.h"

#include <algorithm>

namespace runtime {
namespace {

constexpr float kFarAway = 1e18f;

Rect between(Vec2 low, Vec2 high) {
    return {low, {std::max(high.x - low.x, 0.f), std::max(high.y - low.y, 0.f)}};
}

}  // namespace

Rect Rect::united(const Rect& other) const {
    return between({std::min(minX(), other.minX()), std::min(minY(), other.minY())},
                   {std::max(maxX(), other.maxX()), std::max(maxY(), other.maxY())});
}

Rect Rect::intersected(const Rect& other) const {
    return between({std::max(minX(), other.minX()), std::max(minY(), other.minY())},
                   {std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())});
}

Rect Affine::bounds(const Rect& rect) const {
    Rect result{apply(rect.origin), {}};
    for (Vec2 corner : {Vec2{rect.maxX(), rect.minY()}, {rect.minX(), rect.maxY()}, {rect.maxX(), rect.maxY()}}) {
        result = result.united({apply(corner), {}});
    }
    return result;
}

Affine Affine::inverted() const {
    const float determinant = a * d - b * c;
    if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace runtime
