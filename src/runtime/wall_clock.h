// The time of day. Everything that depends on the date asks here, so that tests can set it.
#pragma once

#include <chrono>
#include <cstdint>

namespace runtime {

/// Since the Unix epoch; safe on any thread.
int64_t wallClockMillis();
int64_t wallClockSeconds();

/// Stops the clock at a time since the epoch, until the next resetAll().
void setWallClock(std::chrono::milliseconds sinceEpoch);
/// Stops the clock that much later than it shows now.
void advanceWallClock(std::chrono::milliseconds step);

}  // namespace runtime
