/*
 * Keeps a mutex-guarded list of tasks and the id of the thread that counts as the main one.
 * Posting threads append under the lock and signal; the main thread takes the whole list at once
 * and runs it unlocked, so a task may post again without deadlock.
 */
#include "runtime/main_thread.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace runtime {
namespace {

using Tasks = std::vector<std::function<void()>>;

struct Queue {
    std::mutex mutex;
    std::condition_variable filled;
    Tasks tasks;
};

std::atomic<std::thread::id> mainThread = std::this_thread::get_id();

Queue& queue() {
    // Never destroyed: a host's thread may still post while the process ends.
    static auto* instance = new Queue;
    return *instance;
}

Tasks takeTasks() {
    std::lock_guard lock(queue().mutex);
    return std::exchange(queue().tasks, {});
}

}  // namespace

void becomeMainThread() {
    mainThread = std::this_thread::get_id();
}

void resignMainThread() {
    // A default id equals that of no running thread, so isMainThread() is then false everywhere.
    mainThread = std::thread::id();
}

bool isMainThread() {
    return mainThread.load() == std::this_thread::get_id();
}

void postToMainThread(std::function<void()> task) {
    std::lock_guard lock(queue().mutex);
    queue().tasks.push_back(std::move(task));
    queue().filled.notify_one();
}

void runOnMainThread(std::function<void()> task) {
    if (isMainThread()) {
        task();
    } else {
        postToMainThread(std::move(task));
    }
}

bool runMainThreadTasks() {
    // Taken before the first task runs: if A posts B, this call runs A and the next one B.
    const Tasks tasks = takeTasks();
    for (const auto& task : tasks) task();
    return !tasks.empty();
}

bool waitForMainThreadTask(std::chrono::nanoseconds limit) {
    std::unique_lock lock(queue().mutex);
    // The condition also catches a task posted before the wait began, and ignores spurious
    // wakeups. The task stays queued.
    return queue().filled.wait_for(lock, limit, [] { return !queue().tasks.empty(); });
}

void dropMainThreadTasks() {
    // What a task holds may queue another as it dies.
    while (!takeTasks().empty()) {
    }
}

}  // namespace runtime
