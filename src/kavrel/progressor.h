// Drives a table of steps that may need several attempts, and tells how far it has come.
#pragma once

#include <cstdint>
#include <functional>

namespace game {

struct ProgressStep {
    /// Starts the step, which runs until the progressor is told next() or to retry.
    std::function<int()> start;
};

/// Times are in whatever unit the caller ticks in.
class Progressor {
public:
    /// The table is borrowed. `expected` is the usual duration of a step, or 0.
    void init(const ProgressStep* steps_, uint32_t total_, uint32_t expected);
    void rewind();

    /// Starts the current step if it is due, and returns that start's result; otherwise 0.
    int tick(uint32_t dt);
    /// Completes the running step. False if none runs.
    bool next();
    void retry();
    void retryDelayed(uint32_t delay);

    /// The current step counts as done already, so a finished table shows more than 1.
    float getProgress() const;

private:
    enum class State { Due, Running, Delayed };

    void moveTo(uint32_t step);
    void logAttempt() const;

    bool ready = false;
    const ProgressStep* _steps = nullptr;
    uint32_t _total = 0;
    uint32_t _current = 0;
    State _state = State::Due;
    uint32_t _attempts = 0;
    uint32_t _elapsed = 0;
    float _share = 0;
    uint32_t _expected = 0;
    uint32_t _delay = 0;
    uint32_t _waited = 0;
};

}  // namespace game
