/*
 * Derives two running times from the wall clock: a total, and a game time that can be scaled and
 * paused. Each time_update adds the milliseconds since the previous one. Between time_suspend and
 * time_resume updates do nothing, and resuming sets the total to the wall clock while game time
 * stays where it was. The suspension is one shared state outside Clock, so it holds up every
 * clock.
 */
#include "kavrel/clock.h"

#include "kavrel/log.h"
#include "kavrel/number.h"
#include "runtime/singleton.h"
#include "runtime/wall_clock.h"

namespace game {
namespace {

constexpr uint32_t kMillisPerSecond = 1000;

struct Suspension {
    bool active = false;
    int64_t sinceSeconds = 0;
};

Suspension& suspension() {
    return runtime::Singleton<Suspension>::get();
}

// Keeps the low 32 bits, so a count of milliseconds wraps after about 49.7 days.
uint32_t low32(uint64_t value) {
    return static_cast<uint32_t>(value);
}

void setTotal(Clock& clock, uint64_t millis) {
    clock.totalMillis = millis;
    // Whole seconds only: 2999 ms gives 2. The remainder stays in totalMillis.
    clock.totalSeconds = low32(millis / kMillisPerSecond);
}

/// 0 if the wall clock was set back.
int32_t stepSince(uint64_t last, uint64_t now) {
    // The signed cast reveals a clock set back: from 1500 to 1000 the step is -500, and 0 is
    // returned.
    const auto step = static_cast<int32_t>(now - last);
    if (step >= 0) return step;
    KAVREL_INFO("NEGATIVE DT_MS! %d (%u - %u)", step, low32(now), low32(last));
    return 0;
}

void advanceGameTime(Clock& clock) {
    // At a scale of 0.5, a step of 16 ms advances game time by 8.
    clock.gameStepMillis = narrowed<uint32_t>(static_cast<float>(clock.stepMillis) * clock.timeScale);
    clock.gameMillis += clock.gameStepMillis;
    clock.gameSeconds = low32(clock.gameMillis / kMillisPerSecond);
}

}  // namespace

void time_init(Clock& clock) {
    KAVREL_INFO("TIME INIT");
    clock = {.timeScale = 1};
    suspension().active = false;
}

void time_update(Clock& clock) {
    if (suspension().active) return;

    const uint64_t now = runtime::wallClockMillis();
    // Without a previous stamp the step is 0; otherwise the first one would span the whole
    // wall-clock time.
    clock.stepMillis = clock.updatedAtMillis == 0 ? 0 : stepSince(clock.updatedAtMillis, now);
    clock.updatedAtMillis = now;
    setTotal(clock, clock.totalMillis + clock.stepMillis);
    // The stamp above moves on even while paused, so unpausing brings no jump in game time.
    if (!clock.paused) advanceGameTime(clock);
}

void time_suspend(Clock& clock) {
    KAVREL_INFO("Suspending clock: %u ms (stamp: %u)", low32(clock.totalMillis), clock.totalSeconds);
    clock.suspendedAtMillis = low32(runtime::wallClockMillis());
    suspension() = {.active = true, .sinceSeconds = runtime::wallClockSeconds()};
}

void time_resume(Clock& clock) {
    const uint64_t before = clock.totalMillis;
    // A fresh stamp keeps the suspended time out of the next step.
    clock.updatedAtMillis = runtime::wallClockMillis();
    setTotal(clock, clock.updatedAtMillis);
    KAVREL_INFO("Resuming clock: %u ms (stamp: %u), diff: %u sec, %u sec unix", low32(clock.totalMillis),
                clock.totalSeconds, low32(clock.totalMillis - before) / kMillisPerSecond,
                low32(runtime::wallClockSeconds() - suspension().sinceSeconds));
    suspension().active = false;
}

void time_restore(Clock& clock) {
    clock.totalMillis = runtime::wallClockMillis();
    KAVREL_INFO("Restoring clock: %u ms", low32(clock.totalMillis));
}

}  // namespace game
