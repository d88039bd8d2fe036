/*
 * Does the main loop's part by hand, running queued tasks until a given end is reached.
 */
#include "support/runtime/threads.h"

#include <thread>

#include "runtime/main_thread.h"
#include "runtime/task_pool.h"
#include "support/runtime/require.h"

namespace support {

void onAnotherThread(const std::function<void()>& work) {
    std::thread(work).join();
}

void drainMainThread() {
    while (runtime::runMainThreadTasks()) {
    }
}

void finishBackgroundJobs() {
    do {
        // The pool goes first, since its jobs post tasks, and those may start new jobs; a round
        // without tasks ends it.
        runtime::TaskPool::getInstance().waitUntilIdle();
    } while (runtime::runMainThreadTasks());
}

void runMainThreadUntil(const std::function<bool()>& condition) {
    while (!condition()) {
        // The limit holds for each wait, not for the whole: every task that arrives starts it
        // afresh.
        require(runtime::waitForMainThreadTask(std::chrono::seconds(30)), "The main thread waits in vain");
        runtime::runMainThreadTasks();
    }
}

}  // namespace support
