// What a particle system emits. Lengths are in points, times in seconds and angles in degrees.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/blend.h"
#include "engine/render/texture.h"
#include "runtime/color.h"
#include "runtime/geometry.h"

namespace engine {

/// Each particle draws its own value, evenly from `value - variance` to `value + variance`.
template <class T>
struct Varied {
    T value{};
    T variance{};
};

enum class EmitterMode {
    Gravity,  ///< Particles fly off at a speed, and are accelerated.
    Radius,   ///< Particles circle the emitter.
};

/// What a particle's birthplace stays fixed to.
enum class PositionType {
    Free,      ///< The world.
    Relative,  ///< The emitter's parent.
    Grouped,   ///< The emitter.
};

struct ParticleConfig {
    static constexpr int kDefaultTotal = 150;
    static constexpr float kEndless = -1;
    /// As an end size or an end radius: the same as at the start.
    static constexpr float kAsAtStart = -1;

    int totalParticles = kDefaultTotal;  ///< The most that live at once.
    float emissionRate = 0;              ///< Particles a second.
    float duration = kEndless;           ///< How long it emits; 0 or less has no end.
    Varied<float> life;

    Varied<runtime::Vec2> sourcePosition;
    Varied<float> angle;  ///< Anticlockwise from the x axis.
    Varied<float> startSize, endSize;
    Varied<float> startSpin, endSpin;  ///< Clockwise.
    Varied<runtime::RgbaF> startColor, endColor;

    EmitterMode mode = EmitterMode::Gravity;

    // Gravity mode
    runtime::Vec2 gravity;
    Varied<float> speed;
    Varied<float> radialAccel;      ///< Away from the emitter.
    Varied<float> tangentialAccel;  ///< Anticlockwise around it.
    bool rotationIsDir = false;     ///< Turns each particle's x axis to the way it flies, before its spin.

    // Radius mode
    Varied<float> startRadius, endRadius;
    Varied<float> rotatePerSecond;

    PositionType positionType = PositionType::Free;
    BlendFunc blend = kBlendPremultiplied;
    std::shared_ptr<Texture> texture;  ///< Without one, the soft dot.

    /// Reads one of the game's property lists, whose texture lies beside it. Nothing, with a logged error, if it or its
    /// texture is missing; a file that holds no particles stops the game.
    static std::optional<ParticleConfig> load(const std::string& path);
};

/// White, fading from its middle to its rim. It is made on first use, and kept in the texture cache under `key`.
std::shared_ptr<Texture> softDotTexture(const std::string& key);

}  // namespace engine
