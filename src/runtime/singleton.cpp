/*
 * Collects teardown functions and runs them from the newest back. Singletons register on creation,
 * so a later one goes before those that existed when it was made.
 */
#include "runtime/singleton.h"

#include <vector>

#include "runtime/main_thread.h"
#include "runtime/task_pool.h"

namespace runtime {
namespace {

std::vector<std::function<void()>>& resets() {
    // Never destroyed, so that static objects may still reach it while the process ends.
    static auto* list = new std::vector<std::function<void()>>;
    return *list;
}

std::function<void()> takeNewestReset() {
    std::lock_guard lock(detail::singletonMutex());
    if (resets().empty()) return nullptr;
    auto reset = std::move(resets().back());
    resets().pop_back();
    return reset;
}

}  // namespace

// Recursive because Singleton::create() holds it while a constructor runs, and that constructor
// may create another singleton.
std::recursive_mutex& detail::singletonMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

void onReset(std::function<void()> reset) {
    std::lock_guard lock(detail::singletonMutex());
    resets().push_back(std::move(reset));
}

void resetAll() {
    if (TaskPool* pool = Singleton<TaskPool>::peek()) pool->stop();
    for (;;) {
        dropMainThreadTasks();
        // Takes one reset per round and runs it unlocked, so whatever it registers comes next.
        const auto reset = takeNewestReset();
        if (!reset) return;
        reset();
    }
}

}  // namespace runtime
