// A node that emits particles and draws them in one batch. It has no extent, and steps itself every frame.
#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/particles/particle.h"

namespace engine {

class ParticleSystem : public Node {
public:
    /// It starts active. ParticleConfig::load reads a particle file.
    explicit ParticleSystem(ParticleConfig config);

    const ParticleConfig& getConfig() const { return _config; }
    /// Changing the type ends the living particles, whose birthplaces would mean something else.
    void setPositionType(PositionType type);

    /// Whether it emits. Switching on starts the duration anew, and its end switches off; particles live on.
    bool isActive() const { return _active; }
    void setActive(bool active);
    /// Ends the living particles and switches on.
    void resetSystem();

    /// Has it leave its parent once it is switched off and its last particle has died.
    void setAutoRemoveOnFinish(bool removes) { _removesItself = removes; }

    size_t getParticleCount() const { return _particles.size(); }

    /// May also be called by hand, in a scene or not: what is due in that time is emitted at once.
    void update(float seconds) override;
    /// Emits what is due in that time and switches off. Unlike update(), it does not age the particles already alive.
    void emitAtOnce(float seconds);
    void draw(Renderer& renderer, const Affine& toWorld) override;
    bool drawsItself() const override { return true; }

private:
    void emit(float seconds);
    Vec2 currentBirthplace() const;
    Affine birthplaceToWorld(const Affine& toWorld) const;

    ParticleConfig _config;
    std::vector<Particle> _particles;
    bool _active = true;
    bool _removesItself = false;
    float _elapsed = 0;
    float _owed = 0;  ///< The fraction of a particle that is due but not yet emitted.
    bool _rehearsed = false;
};

}  // namespace engine
