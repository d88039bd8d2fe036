// Process-wide objects that can all be torn down, on quitting and between two games that run in one process.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>

namespace runtime {

/// Has the next resetAll() call `reset`, once.
void onReset(std::function<void()> reset);

/// Joins the task pool's workers, drops the main thread's waiting tasks, then runs the resets, newest first. A
/// singleton that a destructor brings back to life is destroyed again.
void resetAll();

namespace detail {
std::recursive_mutex& singletonMutex();
}

/// Holds the one T, made on first use. A class with a private constructor or destructor befriends its Singleton.
template <class T>
class Singleton {
public:
    static T& get() {
        T* instance = peek();
        return instance ? *instance : create();
    }

    /// The instance if there is one; for destructors, which should not make another.
    static T* peek() { return _instance.load(std::memory_order_acquire); }

    static void destroy() { delete _instance.exchange(nullptr); }

private:
    static T& create() {
        std::lock_guard lock(detail::singletonMutex());
        if (!peek()) {
            _instance.store(new T(), std::memory_order_release);
            onReset(&destroy);
        }
        return *peek();
    }

    static inline std::atomic<T*> _instance = nullptr;
};

}  // namespace runtime
