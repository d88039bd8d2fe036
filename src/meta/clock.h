// The time as the save game keeps it.
#pragma once

#include <cstdint>

#include "runtime/wall_clock.h"

namespace game {

/// Whole seconds since the epoch.
inline uint32_t get_time() {
    return static_cast<uint32_t>(runtime::wallClockSeconds());
}

}  // namespace game
