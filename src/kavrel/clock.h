// A millisecond clock that runs across frames and across the app's suspension. For the main thread only.
#pragma once

#include <cstdint>

namespace game {

struct Clock {
    uint64_t totalMillis = 0;
    uint32_t totalSeconds = 0;
    int32_t stepMillis = 0;        ///< Between the last two updates.
    uint64_t updatedAtMillis = 0;  ///< By the wall clock; 0 before the first update.

    bool paused = false;  ///< Stops the game time below.
    uint64_t gameMillis = 0;
    uint32_t gameSeconds = 0;
    uint32_t gameStepMillis = 0;
    float timeScale = 0;  ///< Game time for each unit of wall time.

    uint32_t suspendedAtMillis = 0;  ///< The low bits of the wall clock.
};

/// Starts the clock from 0.
void time_init(Clock& clock);
/// Adds the time since the last update, unless the app is suspended.
void time_update(Clock& clock);
/// Suspends every clock of the process.
void time_suspend(Clock& clock);
/// Ends the suspension. From here on the total is the wall clock's time, as it is after time_restore().
void time_resume(Clock& clock);
void time_restore(Clock& clock);

}  // namespace game
