/*
 * Steps, emits and draws a set of particles that share one config. update() ages the living,
 * removes the dead and then lets emit() fill the room that they left; emit() also keeps the clock
 * that switches the system off. A particle stores its birthplace in the space that the position
 * type names, so currentBirthplace() and birthplaceToWorld() must agree case by case, or particles
 * would be drawn in the wrong place.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <utility>

#include "engine/render/renderer.h"

namespace engine {

namespace {

/// Takes the square from (-0.5, -0.5) to (0.5, 0.5) to where the particle is, seen from its birthplace.
Affine placementOf(const Particle& particle, const ParticleConfig& config) {
    const float angle = runtime::toRadians(particle.rotation(config));
    // The square has a side of 1, so scaling by the size gives the particle its full width. The
    // offset is not scaled.
    const float cosine = std::cos(angle) * particle.size(), sine = std::sin(angle) * particle.size();
    return {cosine, -sine, sine, cosine, particle.offset().x, particle.offset().y};
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleConfig config) : _config(std::move(config)) {
    if (!_config.texture) _config.texture = softDotTexture("/__softDot");
    scheduleUpdate();
}

void ParticleSystem::setPositionType(PositionType type) {
    if (type != _config.positionType) _particles.clear();
    _config.positionType = type;
}

void ParticleSystem::setActive(bool active) {
    // The owed fraction survives a switch; only resetSystem() clears it.
    if (active) _elapsed = 0;
    _active = active;
}

void ParticleSystem::resetSystem() {
    _particles.clear();
    _owed = 0;
    setActive(true);
}

void ParticleSystem::update(float seconds) {
    const auto buryDead = [this] { std::erase_if(_particles, [](const Particle& one) { return one.isDead(); }); };
    for (Particle& particle : _particles) particle.advance(seconds, _config);
    // The dead go before emit() counts the room, or a full system would skip births that now fit.
    buryDead();
    if (_active) {
        emit(seconds);
        // Newborns are aged within emit(), so one with a very short life may already be dead.
        buryDead();
    }
    // This comes last because leaving the parent may release the last reference to this node.
    if (_removesItself && !_active && _particles.empty()) removeFromParent();
}

void ParticleSystem::emitAtOnce(float seconds) {
    // Restarts the clock, so that an earlier run does not shorten this burst.
    setActive(true);
    emit(seconds);
    setActive(false);
}

void ParticleSystem::emit(float seconds) {
    const bool ends = _config.duration > 0 && _elapsed + seconds >= _config.duration;
    // The last step counts only up to the end: with a duration of 1, 0.95 elapsed and a step of
    // 0.1, it emits for 0.05 seconds.
    const float emitting = ends ? _config.duration - _elapsed : seconds;
    _elapsed += seconds;
    _active = !ends;

    constexpr float kRoundingSlack = 1e-3f;  // 100 a second for 0.1 seconds is ten, not 9.9999.
    _owed += std::max(0.0f, _config.emissionRate * emitting);
    const float due = std::floor(_owed + kRoundingSlack);
    // All that was due is paid off, even what finds no room below. Otherwise a full system would
    // save up births and release them in a burst.
    _owed -= due;
    const float room = _config.totalParticles - static_cast<float>(_particles.size());
    // The minimum is taken in floats, so a huge due is cut to the room before the cast to int.
    const int count = static_cast<int>(std::min(room, due));

    // Births are spread over the step, so that a stream shows no clumps whatever the frame rate.
    const Vec2 birthplace = currentBirthplace();
    for (int i = 1; i <= count; ++i) {
        // Four births in 0.1 seconds get ages of 0.075, 0.05, 0.025 and 0, the oldest first.
        _particles.emplace_back(_config, birthplace).advance(emitting * (count - i) / count, _config);
    }
}

Vec2 ParticleSystem::currentBirthplace() const {
    switch (_config.positionType) {
        case PositionType::Free: return convertToWorldSpace({});
        case PositionType::Relative: return getPosition();
        case PositionType::Grouped: break;
    }
    return {};
}

Affine ParticleSystem::birthplaceToWorld(const Affine& toWorld) const {
    switch (_config.positionType) {
        case PositionType::Free: return {};
        // The second factor undoes the node's own transform, which leaves the parent's space to
        // world.
        case PositionType::Relative: return toWorld * getParentToNodeTransform();
        case PositionType::Grouped: break;
    }
    return toWorld;
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toWorld) {
    const Paint paint{_config.texture.get(), getGLProgramState().get(), _config.blend};
    // An emitter is made ahead of its first burst, which should not have to wait for the driver.
    if (!std::exchange(_rehearsed, true) && _particles.empty()) renderer.rehearse(paint);
    if (_particles.empty()) return;
    const Affine placeToWorld = birthplaceToWorld(toWorld);
    for (const Particle& particle : _particles) {
        // The emitter's scale and rotation apply to every particle, each about its own birthplace.
        const Vec2 origin = placeToWorld.apply(particle.birthplace());
        const Affine frame{toWorld.a, toWorld.b, toWorld.c, toWorld.d, origin.x, origin.y};
        const Rgba color = vertexColor(tinted(toBytes(particle.color()), getDisplayedTint()), _config.blend);
        renderer.drawQuad(
            paint, Quad::of({{-0.5f, -0.5f}, {1, 1}}, frame * placementOf(particle, _config), kWholeTexture, color));
    }
}

}  // namespace engine
