/*
 * Spreads indexed work over threads that draw the next index from one atomic counter, and loads
 * documents that way, each into its own slot.
 */
#include "pack/job.h"

#include <atomic>
#include <thread>

namespace pack {

void Job::forEach(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    const auto drain = [&] {
        for (size_t index = next++; index < count; index = next++) {
            problems.attempt([&] { work(index); });
        }
    };
    // The calling thread drains too, so 8 threads and 3 items start 2 workers. The jthreads join
    // on leaving, before the counter they share is gone.
    std::vector<std::jthread> workers;
    while (workers.size() + 1 < std::min<size_t>(threads, count)) {
        workers.emplace_back(drain);
    }
    drain();
}

std::vector<Value> Job::loadAll(const std::vector<std::string>& paths) {
    std::vector<Value> documents(paths.size());
    forEach(paths.size(), [&](size_t index) { documents[index] = loadYaml(paths[index]); });
    return documents;
}

}  // namespace pack
