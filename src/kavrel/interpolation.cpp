#include "kavrel/interpolation.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "kavrel/number.h"

namespace game {
namespace {

constexpr float kTurn = 360;
constexpr float kHalfTurn = 180;

/// `b`, moved by as few whole turns as bring it within half a turn of `a`.
float nearestTo(float a, float b) {
    const float excess = std::abs(b - a) - kHalfTurn;
    return excess > 0 ? b - std::copysign(std::ceil(excess / kTurn) * kTurn, b - a) : b;
}

float wrapped(float degrees) {
    const double shifted = double{degrees} + kHalfTurn;
    return static_cast<float>(shifted - std::floor(shifted * (1.0 / kTurn)) * kTurn - kHalfTurn);
}

/// The upper half of a double is nearly linear in its logarithm, so scaling it about that of 1 takes a root.
double roughPower(double a, double fraction) {
    constexpr double kUpperHalfOfOne = 1072632447;  // A little less than the true one, which spreads the error.
    const auto upperHalf = static_cast<int32_t>(std::bit_cast<int64_t>(a) >> 32);
    return std::bit_cast<double>(int64_t{narrowed<int32_t>(kUpperHalfOfOne + fraction * (upperHalf - kUpperHalfOfOne))}
                                 << 32);
}

}  // namespace

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

float lerp_flash(float a, float b, float t, float ease) {
    const float power = std::abs(ease) + 1;
    return lerp(a, b, ease >= 0 ? 1 - std::pow(1 - t, power) : std::pow(t, power));
}

float angle_lerp(float a, float b, float t) {
    return wrapped(lerp(a, nearestTo(a, b), t));
}

float angle_lerp_flash(float a, float b, float t, float ease) {
    return wrapped(lerp_flash(a, nearestTo(a, b), t, ease));
}

double pow_fast_precise(double a, double b) {
    if (b < 0) return 1 / pow_fast_precise(a, -b);

    const auto whole = narrowed<int32_t>(b);
    double result = 1;
    double base = a;
    for (int32_t exponent = whole; exponent != 0; exponent >>= 1) {
        if (exponent & 1) result *= base;
        base *= base;
    }
    return result * roughPower(a, b - whole);
}

}  // namespace game
