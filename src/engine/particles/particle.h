// One particle's life, from the values that it draws at birth.
#pragma once

#include "engine/particles/particle_config.h"

namespace engine {

class Particle {
public:
    /// `birthplace` is where the emitter stands, in the space that its position type names.
    Particle(const ParticleConfig& config, runtime::Vec2 birthplace);

    void advance(float seconds, const ParticleConfig& config);
    bool isDead() const { return _age >= _life; }

    runtime::Vec2 birthplace() const { return _birthplace; }
    /// From the birthplace, along the emitter's axes.
    runtime::Vec2 offset() const { return _offset; }
    float size() const { return along(_size); }
    /// Degrees, clockwise.
    float rotation(const ParticleConfig& config) const;
    runtime::RgbaF color() const;

private:
    /// A value that changes evenly from birth to death.
    struct Course {
        float start = 0, end = 0;
    };

    static Course drawLength(Varied<float> start, Varied<float> end);
    float along(Course course) const { return course.start + (course.end - course.start) * (_age / _life); }
    void fly(float seconds, runtime::Vec2 gravity);

    float _age = 0;
    float _life;
    runtime::Vec2 _birthplace;
    runtime::Vec2 _offset;
    float _angle;  ///< Radians.
    Course _size, _spin, _red, _green, _blue, _alpha;

    // Gravity mode
    runtime::Vec2 _velocity;
    float _radialAccel = 0;
    float _tangentialAccel = 0;

    // Radius mode
    runtime::Vec2 _center;
    Course _radius;
    float _turnRate = 0;  ///< Radians a second.
};

}  // namespace engine
