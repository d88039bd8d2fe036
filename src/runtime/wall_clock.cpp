/*
 * Reads the system clock unless an atomic holds a stopped time. The smallest int64_t stands for a
 * running clock, which leaves 0 and other negative values usable as times.
 */
#include "runtime/wall_clock.h"

#include <atomic>
#include <limits>

#include "runtime/singleton.h"

namespace runtime {
namespace {

using std::chrono::milliseconds;

constexpr int64_t kRunning = std::numeric_limits<int64_t>::min();
std::atomic<int64_t> stoppedAt = kRunning;

}  // namespace

int64_t wallClockMillis() {
    if (const int64_t stopped = stoppedAt; stopped != kRunning) return stopped;
    return std::chrono::duration_cast<milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int64_t wallClockSeconds() {
    return wallClockMillis() / 1000;
}

void setWallClock(milliseconds sinceEpoch) {
    // Only a call that finds the clock running registers a reset, so repeated settings don't pile
    // up.
    if (stoppedAt.exchange(sinceEpoch.count()) == kRunning) onReset([] { stoppedAt = kRunning; });
}

void advanceWallClock(milliseconds step) {
    setWallClock(milliseconds(wallClockMillis()) + step);
}

}  // namespace runtime
