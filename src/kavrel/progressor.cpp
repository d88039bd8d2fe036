/*
 * Runs the steps in order as a small state machine: tick() starts a step that is due or whose
 * delay is over, then waits in Running until next() moves on or a retry makes the step due again.
 * init() must come first, as the other calls, except getProgress(), assert it.
 */
#include "kavrel/progressor.h"

#include <algorithm>
#include <cstddef>

#include "kavrel/log.h"

namespace game {

void Progressor::init(const ProgressStep* steps_, uint32_t total_, uint32_t expected) {
    KAVREL_ASSERT(steps_ != NULL);
    KAVREL_ASSERT(total_ > 0);
    _steps = steps_;
    _total = total_;
    _expected = expected;
    _share = 1 / static_cast<float>(total_);
    // Must precede rewind(), which asserts it.
    ready = true;
    rewind();
}

void Progressor::rewind() {
    KAVREL_ASSERT(ready);
    moveTo(0);
}

int Progressor::tick(uint32_t dt) {
    KAVREL_ASSERT(ready);
    if (_current >= _total) return 0;

    // Adding at most what is left stops the sum at _expected without overflow: at 4900 of 5000, a
    // dt of 300 adds 100.
    _elapsed += std::min(dt, _expected - _elapsed);
    if (_state == State::Delayed) {
        _waited += std::min(dt, _delay - _waited);
        if (_waited < _delay) return 0;
    }
    if (_state == State::Running) return 0;

    ++_attempts;
    logAttempt();
    // Set before start(), so that a step calling next() or retry() from inside it keeps the state
    // that call leaves.
    _state = State::Running;
    return _steps[_current].start();
}

bool Progressor::next() {
    KAVREL_ASSERT(ready);
    if (_current >= _total || _state != State::Running) return false;
    KAVREL_INFO("Step %zu is complete", size_t{_current} + 1);
    moveTo(_current + 1);
    return true;
}

void Progressor::retry() {
    KAVREL_ASSERT(ready);
    _state = State::Due;
    _elapsed = 0;
}

void Progressor::retryDelayed(uint32_t delay) {
    retry();
    _state = State::Delayed;
    _delay = delay;
    _waited = 0;
}

float Progressor::getProgress() const {
    if (!ready) return 0;
    const float withinStep = _expected == 0 ? 0 : static_cast<float>(_elapsed) / static_cast<float>(_expected);
    // With 4 steps, the second one half through its expected time gives 2/4 + 0.5 * 0.25 = 0.625.
    return static_cast<float>(_current + 1) / static_cast<float>(_total) + withinStep * _share;
}

void Progressor::moveTo(uint32_t step) {
    _current = step;
    _attempts = 0;
    retry();
}

void Progressor::logAttempt() const {
    constexpr uint32_t kLastLoggedAttempt = 10;
    const size_t step = size_t{_current} + 1;
    if (_attempts < kLastLoggedAttempt) {
        KAVREL_INFO("Step %zu, attempt %zu", step, size_t{_attempts});
    } else if (_attempts == kLastLoggedAttempt) {
        KAVREL_INFO("Step %zu, attempt %zu (too many attempts, will stop logging)", step, size_t{_attempts});
    }
}

}  // namespace game
