// A particle system read from a particle file; NodeUtils::init_emitter makes one.
#pragma once

#include "engine/particles/particle_system.h"

namespace game {

class EffectsEmitter : public engine::ParticleSystem {
public:
    using ParticleSystem::ParticleSystem;
};

}  // namespace game
