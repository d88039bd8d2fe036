// Curves that bend the pace of an animation. Each takes 0 to 0 and 1 to 1, and may overshoot in between.
#pragma once

#include <functional>

namespace runtime {

using Easing = std::function<float(float)>;

namespace easing {

inline constexpr float kDefaultElasticPeriod = 0.3f;

float quadraticIn(float t);
float cubicOut(float t);
float cubicInOut(float t);
float backIn(float t);
float backOut(float t);
float bounceIn(float t);
float bounceOut(float t);

Easing elasticIn(float period = kDefaultElasticPeriod);
Easing elasticOut(float period = kDefaultElasticPeriod);

/// Powers of the time; a rate of 1 is linear.
Easing rateOut(float rate);
Easing rateInOut(float rate);

}  // namespace easing
}  // namespace runtime
