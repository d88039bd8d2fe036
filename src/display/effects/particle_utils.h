// Builds particle systems from configuration records.
#pragma once

#include "engine/particles/particle_system.h"

namespace game {

struct ConfParticle;

class ParticleUtils {
public:
    ParticleUtils() = delete;

    /// A running system of soft dots, which leaves its parent when it has finished. Null for a null record.
    static engine::ParticleSystem* createFromConfig(const ConfParticle* conf);
};

}  // namespace game
