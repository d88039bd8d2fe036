/*
 * Checks that TaskPool runs work on its workers, holds the completions back for the main thread,
 * and shuts down in the right order on resetAll().
 */
#include "runtime/task_pool.h"

#include <gmock/gmock.h>

#include <future>

#include "runtime/main_thread.h"
#include "runtime/singleton.h"

namespace runtime {
namespace {

TEST(TaskPool, WorksOffTheMainThreadAndCompletesOnItLater) {
    std::atomic<int> workedElsewhere = 0;
    int completed = 0;
    for (int job = 0; job < 50; ++job) {
        TaskPool::getInstance().enqueue([&] { workedElsewhere += !isMainThread(); },
                                        [&] { completed += isMainThread(); });
    }
    // Waiting finishes the work alone; completions stay queued until runMainThreadTasks().
    TaskPool::getInstance().waitUntilIdle();
    EXPECT_EQ(workedElsewhere, 50);
    EXPECT_EQ(completed, 0);
    runMainThreadTasks();
    EXPECT_EQ(completed, 50);
}

TEST(TaskPool, WorkersEndBeforeAnySingletonAndTheirCompletionsAreDropped) {
    // Static, because the destructor of a local struct cannot reach the test's ordinary locals.
    static std::atomic<bool> workEnded;
    struct UsedByWork {
        ~UsedByWork() { EXPECT_TRUE(workEnded); }
    };
    workEnded = false;
    std::promise<void> started;
    const auto slowWork = [&] {
        Singleton<UsedByWork>::get();
        started.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        workEnded = true;
    };
    TaskPool::getInstance().enqueue(slowWork, [] { ADD_FAILURE() << "completed after the reset"; });
    // Ensures that the singleton exists and the work is under way before the reset; the sleep then
    // keeps the worker busy during it.
    started.get_future().wait();

    resetAll();
    EXPECT_EQ(Singleton<UsedByWork>::peek(), nullptr);
    EXPECT_FALSE(runMainThreadTasks());
}

}  // namespace
}  // namespace runtime
