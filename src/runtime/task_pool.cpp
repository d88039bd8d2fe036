/*
 * Feeds queued jobs to a few threads, which are started as the load grows. One mutex guards the
 * queue, the running count and the stop flag, and one condition variable announces their changes
 * to workers and waiters alike.
 */
#include "runtime/task_pool.h"

#include <algorithm>
#include <utility>

#include "runtime/main_thread.h"
#include "runtime/singleton.h"

namespace runtime {
namespace {

size_t workerLimit() {
    // An unknown processor count is reported as 0 and becomes 2; 16 becomes 6.
    constexpr unsigned kFewest = 2, kMost = 6;
    return std::clamp(std::thread::hardware_concurrency(), kFewest, kMost);
}

}  // namespace

TaskPool& TaskPool::getInstance() {
    return Singleton<TaskPool>::get();
}

void TaskPool::enqueue(std::function<void()> work, std::function<void()> completion) {
    std::lock_guard lock(_mutex);
    if (_stopped) return;
    _waiting.push_back({std::move(work), std::move(completion)});
    // With one worker busy, a new job makes 1 + 1 = 2 and starts a second.
    if (_workers.size() < std::min(_running + _waiting.size(), workerLimit())) {
        _workers.emplace_back([this] { serve(); });
    }
    _changed.notify_all();
}

void TaskPool::waitUntilIdle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _waiting.empty() && _running == 0; });
}

void TaskPool::stop() {
    // Outlives the locked block, so that the destructors of dropped jobs run without the mutex.
    std::deque<Job> forgotten;
    {
        std::lock_guard lock(_mutex);
        _stopped = true;
        forgotten.swap(_waiting);
        _changed.notify_all();
    }
    // Joined unlocked, because a worker needs the mutex to see the flag and leave.
    for (std::thread& worker : std::exchange(_workers, {})) worker.join();
}

void TaskPool::serve() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return _stopped || !_waiting.empty(); });
        if (_stopped) return;
        Job job = std::move(_waiting.front());
        _waiting.pop_front();
        ++_running;
        lock.unlock();

        job.work();
        // Posted before the count falls, as waitUntilIdle() promises queued completions.
        postToMainThread([finished = std::move(job)] {
            if (finished.completion) finished.completion();
        });

        lock.lock();
        --_running;
        _changed.notify_all();
    }
}

}  // namespace runtime
