// Java's threads may call at any moment, even while the game is being destroyed. This keeps the two apart.
#pragma once

#include <atomic>

namespace game::jni {

/// Held by a native method while it is inside the game. It converts to false once the game has closed.
class Visit {
public:
    Visit() { ++_visitors; }
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;
    ~Visit() {
        if (--_visitors == 0) _visitors.notify_all();
    }

    explicit operator bool() const { return !_isClosed; }

    /// Turns all later visits away, and waits for those under way.
    static void close() {
        _isClosed = true;
        while (const int inside = _visitors) _visitors.wait(inside);
    }

private:
    static inline std::atomic<int> _visitors = 0;
    static inline std::atomic<bool> _isClosed = false;
};

}  // namespace game::jni
