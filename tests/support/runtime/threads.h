// Work that crosses threads, brought to its end without a main loop.
#pragma once

#include <functional>

namespace support {

/// Runs `work` on another thread and waits for it. What it posted to the main thread is still queued.
void onAnotherThread(const std::function<void()>& work);

/// Runs the main thread's tasks, and those they post, until none is left.
void drainMainThread();

/// Waits for the task pool's jobs and runs their completions, and so on for the jobs that those start.
void finishBackgroundJobs();

/// Runs the main thread's tasks as they come, until the condition holds. Throws if half a minute brings none.
void runMainThreadUntil(const std::function<bool()>& condition);

}  // namespace support
