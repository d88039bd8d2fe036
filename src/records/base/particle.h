// The parameters of a particle system.
#pragma once

#include "records/base/color.h"
#include "records/base/conf_base.h"
#include "records/base/point.h"

namespace game {

KAVREL_ENUM(EnumParticleMode, Gravity, Radius);
KAVREL_ENUM(EnumBlendFunc, Opaque, PremultipliedAlpha, StraightAlpha, Additive);
KAVREL_ENUM(EnumPositionType, Free, Relative, Grouped);

/// In points, degrees and seconds. A field that ends in "Var" is the variance of the one before it.
struct ConfParticle : ConfBase {
    EnumParticleMode::Value mode{};  ///< Which of the next two groups counts.
    uint32_t total = 0;              ///< The most particles alive at once; 0 leaves the engine's default.

    // Gravity mode: particles fly off and are accelerated.
    ConfPoint gravity;
    float speed = 0;
    float speedVar = 0;
    float tangentialAccel = 0;
    float tangentialAccelVar = 0;
    float radialAccel = 0;
    float radialAccelVar = 0;

    // Radius mode: particles circle the source.
    float startRadius = 0;
    float startRadiusVar = 0;
    float endRadius = 0;
    float endRadiusVar = 0;
    float rotatePerSecond = 0;
    float rotatePerSecondVar = 0;

    // A particle at its birth and at its death.
    float startSize = 0;
    float startSizeVar = 0;
    float endSize = 0;
    float endSizeVar = 0;
    ConfColor4F startColor;
    ConfColor4F startColorVar;
    ConfColor4F endColor;
    ConfColor4F endColorVar;
    float startSpin = 0;
    float startSpinVar = 0;
    float endSpin = 0;
    float endSpinVar = 0;

    float life = 0;  ///< How long a particle lives.
    float lifeVar = 0;
    float angle = 0;  ///< The direction of emission.
    float angleVar = 0;
    ConfPoint position;  ///< Where particles are born.
    ConfPoint posVar;
    float emissionRate = 0;                  ///< Per second; if negative, `total` spread over `duration` or a second.
    float duration = 0;                      ///< How long the system emits; 0 or less for ever.
    EnumBlendFunc::Value blendFunc{};        ///< How particles mix with what lies behind them.
    EnumPositionType::Value positionType{};  ///< Whether living particles follow the emitter.

    KAVREL_RECORD(ConfParticle, ConfBase, mode, total, gravity, speed, speedVar, tangentialAccel, tangentialAccelVar,
                  radialAccel, radialAccelVar, startRadius, startRadiusVar, endRadius, endRadiusVar, rotatePerSecond,
                  rotatePerSecondVar, startSize, startSizeVar, endSize, endSizeVar, startColor, startColorVar, endColor,
                  endColorVar, startSpin, startSpinVar, endSpin, endSpinVar, life, lifeVar, angle, angleVar, position,
                  posVar, emissionRate, duration, blendFunc, positionType)
};

}  // namespace game
