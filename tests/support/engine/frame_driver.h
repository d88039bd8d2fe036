// The base of the fixtures in which time passes frame by frame, and only when the test says so.
#pragma once

#include <cmath>
#include <functional>

namespace support {

class FrameDriver {
public:
    static constexpr float kFrame = 1.f / 60;

    /// One frame of any length.
    virtual void step(float seconds = kFrame) = 0;

    /// As many ordinary frames as make up that time.
    void run(float seconds) {
        for (int left = framesIn(seconds); left > 0; --left) step();
    }

    /// Ordinary frames until the condition holds; false if it still does not after `limit` seconds of them.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, float limit = 60) {
        for (int left = framesIn(limit); !condition(); --left) {
            if (left == 0) return false;
            step();
        }
        return true;
    }

protected:
    virtual ~FrameDriver() = default;

    static int framesIn(float seconds) { return static_cast<int>(std::lround(seconds / kFrame)); }
};

}  // namespace support
