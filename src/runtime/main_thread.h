// The queue through which other threads hand work to the thread that runs the game.
#pragma once

#include <chrono>
#include <functional>

namespace runtime {

/// Makes the calling thread the main one. Until then it is the thread that loaded the program.
void becomeMainThread();
/// Leaves no thread the main one, so that every task waits in the queue until one takes over.
void resignMainThread();
bool isMainThread();

/// Queues a task, from any thread. It never runs inside this call.
void postToMainThread(std::function<void()> task);

/// Runs the task at once on the main thread, and queues it from any other.
void runOnMainThread(std::function<void()> task);

/// Runs the tasks queued so far, in order; those they queue wait for the next call. True if there were any.
bool runMainThreadTasks();

/// Sleeps until a task waits or the time is up. True if a task waits.
bool waitForMainThreadTask(std::chrono::nanoseconds limit);

/// Forgets the waiting tasks without running them.
void dropMainThreadTasks();

}  // namespace runtime
