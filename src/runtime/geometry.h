// Points, sizes, rectangles and affine maps of the plane. The y axis points up.
#pragma once

#include <algorithm>
#include <cmath>

namespace runtime {

inline constexpr float kPi = 3.14159265358979323846f;

constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / kPi);
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    float distanceTo(Vec2 other) const { return (other - *this).length(); }
    /// The same direction at length 1; the zero vector stays zero.
    Vec2 normalized() const { return *this == Vec2{} ? Vec2{} : *this / length(); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;  ///< The corner with the least x and y.
    Size size;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return {origin.x + size.width / 2, origin.y + size.height / 2}; }
    constexpr bool operator==(const Rect&) const = default;

    /// The edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    /// From the corner with the least x and y to the one with the most; of size 0 where the second lies before.
    static constexpr Rect between(Vec2 low, Vec2 high) {
        return {low, {std::max(high.x - low.x, 0.f), std::max(high.y - low.y, 0.f)}};
    }
    /// The smallest rectangle that holds both.
    constexpr Rect united(const Rect& other) const {
        return between({std::min(minX(), other.minX()), std::min(minY(), other.minY())},
                       {std::max(maxX(), other.maxX()), std::max(maxY(), other.maxY())});
    }
    /// What both cover; of size 0 when they lie apart.
    Rect intersected(const Rect& other) const;
};

/// Takes (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The smallest upright rectangle that holds the mapped one.
    constexpr Rect bounds(const Rect& rect) const {
        const Vec2 corners[] = {apply(rect.origin), apply({rect.maxX(), rect.minY()}),
                                apply({rect.minX(), rect.maxY()}), apply({rect.maxX(), rect.maxY()})};
        Vec2 low = corners[0];
        Vec2 high = corners[0];
        for (const Vec2 corner : corners) {
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
        }
        return Rect::between(low, high);
    }
    /// A map that flattens the plane has no inverse; the result then takes every point far outside any screen.
    Affine inverted() const;

    /// The map that applies `inner` first and then this one.
    constexpr Affine operator*(const Affine& inner) const {
        const Vec2 shift = apply({inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                shift.x,
                shift.y};
    }
    constexpr bool operator==(const Affine&) const = default;
};

}  // namespace runtime
