/*
 * Smooths the direction of the device's acceleration in two stages, first on each sample and then
 * as time advances, so that jitter in the samples reaches the shown tilt only weakly.
 */
#include "board_view/tilt.h"

#include <cmath>

#include "runtime/geometry.h"

namespace game {
namespace {

using engine::Acceleration;

constexpr float kInertia = 100;
constexpr float kPullOfSample = 25;
constexpr float kPullPerSecond = 600;
constexpr float kRestDegrees = 1;

float dot(const Acceleration& a, const Acceleration& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Acceleration normalized(const Acceleration& v) {
    const float length = std::sqrt(dot(v, v));
    // A zero vector has no direction and is returned as it is, which avoids a division by zero.
    return length > 0 ? Acceleration{v.x / length, v.y / length, v.z / length} : v;
}

float degreesBetween(const Acceleration& a, const Acceleration& b) {
    const Acceleration cross{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    return runtime::toDegrees(std::atan2(std::sqrt(dot(cross, cross)), dot(a, b)));
}

void drawTowards(Acceleration& value, const Acceleration& goal, float pull) {
    // The share stays below 1, so the value never overshoots. A sample pulls 25 / 125, a fifth of
    // the way; a step of 0.05 seconds pulls 30 / 130, about 23 percent.
    const float share = pull / (pull + kInertia);
    value.x += (goal.x - value.x) * share;
    value.y += (goal.y - value.y) * share;
    value.z += (goal.z - value.z) * share;
}

}  // namespace

void Tilt::addSample(const Acceleration& sample) {
    if (_ready) {
        drawTowards(_target, normalized(sample), kPullOfSample);
    } else {
        // The first sample sets both, so the tilt does not start with a swing from nowhere.
        _current = _target = normalized(sample);
        _ready = true;
    }
}

bool Tilt::isSwaying() const {
    return _ready && degreesBetween(_current, _target) > kRestDegrees;
}

void Tilt::advance(float seconds) {
    drawTowards(_current, _target, kPullPerSecond * seconds);
}

}  // namespace game
