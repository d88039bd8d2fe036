// Where the calling thread runs.
#pragma once

#include <functional>

namespace runtime {

/// Runs `wait` with the calling thread kept to the processor it is on, and then gives it back the processors it had.
/// A thread that sleeps while others work wakes wherever a processor is free, which is seldom the one whose caches hold
/// its data; this keeps it where they are. Where the system cannot keep it, `wait` runs all the same.
void waitInPlace(const std::function<void()>& wait);

}  // namespace runtime
