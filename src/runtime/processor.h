// Where the calling thread runs.
#pragma once

#include <functional>

namespace runtime {

/// Runs `wait` with the calling thread kept to the processor it is on, and then lets it use every processor again.
/// A thread that sleeps while others work wakes wherever a processor is free, which is seldom the one whose caches hold
/// its data; this keeps it where they are. A thread that may not use every processor online (a cpuset, or affinity set
/// by someone else) is left as it is. Where the system cannot keep the thread, `wait` runs all the same.
void waitInPlace(const std::function<void()>& wait);

}  // namespace runtime
