/*
 * Computes the animation curves from a few shared shapes. For back, bounce and elastic, one
 * direction is derived from the other as 1 - f(1 - t), so changing one changes both. Curves with a
 * parameter are returned as closures that hold their own copy of it.
 */
#include "runtime/easing.h"

#include <cmath>

#include "runtime/geometry.h"

namespace runtime::easing {
namespace {

float powerOut(float t, float rate) {
    return 1 - std::pow(1 - t, rate);
}

// Each half runs at double speed and half height: at rate 3, t = 0.25 gives 0.5³ / 2 = 0.0625.
float powerInOut(float t, float rate) {
    return t < 0.5f ? std::pow(2 * t, rate) / 2 : (1 + powerOut(2 * t - 1, rate)) / 2;
}

float springOut(float t, float period) {
    // The decay has not quite died out at 1, so the ends are returned exactly.
    if (t <= 0 || t >= 1) return t;
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / period);
}

}  // namespace

float quadraticIn(float t) {
    return t * t;
}

float cubicOut(float t) {
    return powerOut(t, 3);
}

float cubicInOut(float t) {
    return powerInOut(t, 3);
}

float backIn(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * (t + kTenPercentOvershoot * (t - 1));
}

float backOut(float t) {
    return 1 - backIn(1 - t);
}

float bounceIn(float t) {
    return 1 - bounceOut(1 - t);
}

float bounceOut(float t) {
    // A fall and three rebounds, each half as long as the one before, on a clock on which the fall takes 1.
    const float clock = t * 2.75f;
    // A parabola that is 1 at halfWidth from its middle and lowest at the middle: the first
    // rebound dips to 1 - 0.25 = 0.75.
    const auto arc = [clock](float middle, float halfWidth) {
        return 1 - halfWidth * halfWidth + (clock - middle) * (clock - middle);
    };
    if (clock < 1) return arc(0, 1);
    if (clock < 2) return arc(1.5f, 0.5f);
    if (clock < 2.5f) return arc(2.25f, 0.25f);
    return arc(2.625f, 0.125f);
}

Easing elasticIn(float period) {
    return [period](float t) { return 1 - springOut(1 - t, period); };
}

Easing elasticOut(float period) {
    return [period](float t) { return springOut(t, period); };
}

Easing rateOut(float rate) {
    return [rate](float t) { return powerOut(t, rate); };
}

Easing rateInOut(float rate) {
    return [rate](float t) { return powerInOut(t, rate); };
}

}  // namespace runtime::easing
