// Tweening: the value a fraction `t` of the way from `a` to `b`.
#pragma once

namespace game {

float lerp(float a, float b, float t);
/// A positive `ease` slows down towards the end, a negative one starts slowly, and 0 is linear.
float lerp_flash(float a, float b, float t, float ease);

/// Angles in degrees, along the shorter way. The result lies from -180 up to, but without, 180.
float angle_lerp(float a, float b, float t);
float angle_lerp_flash(float a, float b, float t, float ease);

/// A positive `a` to the power `b`, right to within a few percent.
double pow_fast_precise(double a, double b);

}  // namespace game
