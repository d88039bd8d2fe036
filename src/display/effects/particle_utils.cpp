/*
 * Translates a particle record into the engine's own configuration and builds a system from the
 * result. One ParticleConfig is filled in separate steps, for motion, looks and timing, and then
 * gets its blending, position type and texture before it is moved into the new system. Quantities
 * that vary travel as a pair, the base value first and its variance second.
 */
#include "display/effects/particle_utils.h"

#include "records/base/particle.h"

namespace game {

using engine::ParticleConfig;

namespace {

engine::Vec2 toVec2(const ConfPoint& point) {
    return {point.x, point.y};
}

// Copies the fields of the chosen mode alone, so those of the other mode keep the defaults of
// ParticleConfig. Any mode other than Gravity is treated as Radius.
void copyMotion(const ConfParticle& conf, ParticleConfig& config) {
    config.sourcePosition = {toVec2(conf.position), toVec2(conf.posVar)};
    config.angle = {conf.angle, conf.angleVar};
    if (conf.mode == EnumParticleMode::Gravity) {
        config.mode = engine::EmitterMode::Gravity;
        config.gravity = toVec2(conf.gravity);
        config.speed = {conf.speed, conf.speedVar};
        config.tangentialAccel = {conf.tangentialAccel, conf.tangentialAccelVar};
        config.radialAccel = {conf.radialAccel, conf.radialAccelVar};
    } else {
        config.mode = engine::EmitterMode::Radius;
        config.startRadius = {conf.startRadius, conf.startRadiusVar};
        config.endRadius = {conf.endRadius, conf.endRadiusVar};
        config.rotatePerSecond = {conf.rotatePerSecond, conf.rotatePerSecondVar};
    }
}

void copyLooks(const ConfParticle& conf, ParticleConfig& config) {
    config.startSize = {conf.startSize, conf.startSizeVar};
    config.endSize = {conf.endSize, conf.endSizeVar};
    config.startColor = {ColorUtils::conf2color(conf.startColor), ColorUtils::conf2color(conf.startColorVar)};
    config.endColor = {ColorUtils::conf2color(conf.endColor), ColorUtils::conf2color(conf.endColorVar)};
    config.startSpin = {conf.startSpin, conf.startSpinVar};
    config.endSpin = {conf.endSpin, conf.endSpinVar};
}

void copyTiming(const ConfParticle& conf, ParticleConfig& config) {
    const bool ends = conf.duration > 0;
    // The rate that spreads the total over the run: 50 particles in a duration of 2 give 25. An
    // endless system divides by 1 instead, which also keeps a zero duration out of the division.
    const float rateForTotal = static_cast<float>(conf.total) / (ends ? conf.duration : 1);
    // Zero is a rate in its own right; a negative one asks for the derived rate.
    config.emissionRate = conf.emissionRate >= 0 ? conf.emissionRate : rateForTotal;
    config.duration = ends ? conf.duration : ParticleConfig::kEndless;
    config.life = {conf.life, conf.lifeVar};
}

engine::BlendFunc toBlend(EnumBlendFunc::Value blend) {
    switch (blend) {
        case EnumBlendFunc::PremultipliedAlpha: return engine::kBlendPremultiplied;
        case EnumBlendFunc::StraightAlpha: return engine::kBlendStraightAlpha;
        case EnumBlendFunc::Additive: return engine::kBlendAdditive;
        // A value without a case of its own turns blending off.
        default: return engine::kBlendDisabled;
    }
}

engine::PositionType toPositionType(EnumPositionType::Value type) {
    switch (type) {
        case EnumPositionType::Relative: return engine::PositionType::Relative;
        case EnumPositionType::Grouped: return engine::PositionType::Grouped;
        default: return engine::PositionType::Free;
    }
}

}  // namespace

engine::ParticleSystem* ParticleUtils::createFromConfig(const ConfParticle* conf) {
    if (!conf) return nullptr;
    ParticleConfig config;
    // Without a positive total the default of ParticleConfig stands.
    if (conf->total > 0) config.totalParticles = static_cast<int>(conf->total);
    copyMotion(*conf, config);
    copyLooks(*conf, config);
    copyTiming(*conf, config);
    config.blend = toBlend(conf->blendFunc);
    config.positionType = toPositionType(conf->positionType);
    config.texture = engine::softDotTexture("/__firePngData");

    auto* system = engine::make<engine::ParticleSystem>(std::move(config));
    system->setAutoRemoveOnFinish(true);
    return system;
}

}  // namespace game
