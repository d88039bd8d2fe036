// Runs work on background threads and reports back on the main one.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace runtime {

class TaskPool {
public:
    static TaskPool& getInstance();
    ~TaskPool() { stop(); }

    /// Runs `work` on a worker and then queues `completion` for the main thread, so it never runs inside this call.
    /// Jobs run side by side and finish in any order. Both functions are destroyed on the main thread.
    void enqueue(std::function<void()> work, std::function<void()> completion = nullptr);

    /// Returns when no work waits or runs; every completion is then in the main thread's queue.
    void waitUntilIdle();

    /// Lets running work end, forgets the rest and joins the workers. Later jobs are ignored.
    void stop();

private:
    struct Job {
        std::function<void()> work;
        std::function<void()> completion;
    };

    void serve();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _waiting;
    std::vector<std::thread> _workers;
    size_t _running = 0;
    bool _stopped = false;
};

}  // namespace runtime
