// The memory that the process holds.
#pragma once

namespace runtime {

/// Gives the system back what the heap holds free. Freed memory otherwise stays with the process, more or less of it
/// depending on the timing of its threads. It takes about a millisecond, at times several: call it where a frame may be
/// long.
void returnFreeHeap();

}  // namespace runtime
