/*
 * Gives a particle its random start values and moves it through its life. The constructor draws
 * every value once from the config, so a particle's later course depends only on its age, the
 * steps and the config passed in. Gravity mode integrates velocity and accelerations step by step,
 * while the other mode places the particle on a circle about its centre. Size, spin and colour are
 * courses from a start to an end value, read according to age.
 */
#include "engine/particles/particle.h"

#include <algorithm>
#include <random>

#include "runtime/singleton.h"

namespace engine {

namespace {

using runtime::RgbaF;
using runtime::Vec2;

/// Apart from the game's generators, so that effects never change how a game goes.
struct ParticleRandom {
    std::minstd_rand generator;
};

// Uniform within the variance on either side: 10 with a variance of 3 gives 7 to 13. A variance of
// 0 takes nothing from the generator.
float draw(Varied<float> varied) {
    if (varied.variance == 0) return varied.value;
    auto& generator = runtime::Singleton<ParticleRandom>::get().generator;
    return varied.value + varied.variance * std::uniform_real_distribution<float>(-1, 1)(generator);
}

Vec2 draw(const Varied<Vec2>& varied) {
    return {draw(Varied<float>{varied.value.x, varied.variance.x}),
            draw(Varied<float>{varied.value.y, varied.variance.y})};
}

float drawChannel(const Varied<RgbaF>& color, float RgbaF::*channel) {
    return std::clamp(draw(Varied<float>{color.value.*channel, color.variance.*channel}), 0.0f, 1.0f);
}

Vec2 directionOf(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

Particle::Particle(const ParticleConfig& config, Vec2 birthplace)
    : _life(draw(config.life)),
      _birthplace(birthplace),
      _offset(draw(config.sourcePosition)),
      _angle(runtime::toRadians(draw(config.angle))),
      _size(drawLength(config.startSize, config.endSize)),
      _spin{draw(config.startSpin), draw(config.endSpin)} {
    const auto courseOf = [&](float RgbaF::*channel) {
        return Course{drawChannel(config.startColor, channel), drawChannel(config.endColor, channel)};
    };
    _red = courseOf(&RgbaF::r);
    _green = courseOf(&RgbaF::g);
    _blue = courseOf(&RgbaF::b);
    _alpha = courseOf(&RgbaF::a);

    if (config.mode == EmitterMode::Gravity) {
        _velocity = directionOf(_angle) * draw(config.speed);
        _radialAccel = draw(config.radialAccel);
        _tangentialAccel = draw(config.tangentialAccel);
    } else {
        // The drawn source position becomes the centre of the circle, and the first advance moves
        // the particle out to its radius.
        _center = _offset;
        _radius = drawLength(config.startRadius, config.endRadius);
        _turnRate = runtime::toRadians(draw(config.rotatePerSecond));
    }
}

// With kAsAtStart the end copies the drawn start, not the configured one: if 20 with variance 5
// draws 23, the length stays 23. Negative draws become 0.
Particle::Course Particle::drawLength(Varied<float> start, Varied<float> end) {
    const float first = std::max(0.0f, draw(start));
    return {first, end.value == ParticleConfig::kAsAtStart ? first : std::max(0.0f, draw(end))};
}

void Particle::advance(float seconds, const ParticleConfig& config) {
    _age += seconds;
    if (isDead()) return;
    if (config.mode == EmitterMode::Gravity) {
        fly(seconds, config.gravity);
    } else {
        // Worked out from the whole age, so rounding does not build up over the steps. At 90
        // degrees per second and age 0.5 the angle has turned by 45.
        _offset = _center + directionOf(_angle + _turnRate * _age) * along(_radius);
    }
}

void Particle::fly(float seconds, Vec2 gravity) {
    const Vec2 outwards = _offset.normalized();
    // The tangent is the outward direction turned a quarter anticlockwise: (1, 0) becomes (0, 1).
    const Vec2 acceleration = gravity + outwards * _radialAccel + Vec2{-outwards.y, outwards.x} * _tangentialAccel;
    // Uses the velocity from before the step plus half its gain, so it must precede the next line.
    // With velocity 10, acceleration 4 and 0.5 seconds, the particle moves 5.5 and ends at
    // velocity 12.
    _offset += (_velocity + acceleration * (seconds / 2)) * seconds;
    _velocity += acceleration * seconds;
}

float Particle::rotation(const ParticleConfig& config) const {
    const float heading = config.rotationIsDir ? runtime::toDegrees(std::atan2(_velocity.y, _velocity.x)) : 0;
    return along(_spin) - heading;
}

RgbaF Particle::color() const {
    return {along(_red), along(_green), along(_blue), along(_alpha)};
}

}  // namespace engine
