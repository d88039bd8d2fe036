/*
 * Runs the game on the main thread: after the launch, each step handles window events, advances
 * the director and draws a frame. _state goes from New to Foreground, may alternate with
 * Background, and finishes at Ended; it decides whether frames are made and which application
 * hooks are due. Between frames the loop serves main-thread tasks, and while no frames are made it
 * naps. A signal, a failed launch or the director's wish to end leads to one ordered teardown.
 */
#include "engine/app/main_loop.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <thread>

#include "engine/director.h"
#include "engine/input/input.h"
#include "runtime/main_thread.h"
#include "runtime/processor.h"
#include "runtime/singleton.h"
#include "runtime/task_pool.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// After a stall the game goes on where it was, instead of leaping ahead.
constexpr float kLongestFrameSeconds = 0.25f;
/// How long a signal may go unnoticed in the background.
constexpr std::chrono::milliseconds kBackgroundNap{250};

/// Notes SIGINT and SIGTERM for as long as it lives.
class QuitSignals {
public:
    QuitSignals() {
        // Cleared so that a signal noted by an earlier instance does not end this run.
        _arrived = false;
        struct sigaction note = {};
        // The handler only sets a flag, which the loop reads between steps.
        note.sa_handler = [](int) { _arrived = true; };
        note.sa_flags = SA_RESTART;
        sigaction(SIGINT, &note, &_formerInterrupt);
        sigaction(SIGTERM, &note, &_formerTerminate);
    }
    ~QuitSignals() {
        sigaction(SIGINT, &_formerInterrupt, nullptr);
        sigaction(SIGTERM, &_formerTerminate, nullptr);
    }

    bool arrived() const { return _arrived; }

private:
    static inline std::atomic<bool> _arrived = false;
    struct sigaction _formerInterrupt = {};
    struct sigaction _formerTerminate = {};
};

/// Measures the frames and keeps them an interval apart.
class FramePacer {
public:
    float secondsSinceLastFrame() {
        const Clock::time_point now = Clock::now();
        // A stall of two seconds is reported as 0.25.
        return std::min(Seconds(now - std::exchange(_lastFrame, now)).count(), kLongestFrameSeconds);
    }

    /// Serves the main thread's tasks meanwhile, so that a chain of background jobs does not cost a frame each.
    void sleepUntilNextFrame(float interval) {
        // Deadlines follow from each other, so a slightly late wake-up does not shift the rhythm.
        // With an interval of 16 ms and the last deadline at 100, arriving at 110 waits until 116.
        // Arriving at 130 goes on at once and counts from there, with no rush to catch up.
        _nextFrame = std::max(_nextFrame + std::chrono::ceil<Clock::duration>(Seconds(interval)), Clock::now());
        for (auto now = Clock::now(); now < _nextFrame; now = Clock::now()) {
            if (runtime::waitForMainThreadTask(_nextFrame - now)) runtime::runMainThreadTasks();
        }
    }

private:
    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _nextFrame = _lastFrame;
};

void sleepInBackground() {
    // Waiting on the view lets an event, such as being shown again, end the nap early.
    if (View* view = Director::getInstance().getView()) {
        view->waitForEvent(kBackgroundNap);
    } else {
        std::this_thread::sleep_for(kBackgroundNap);
    }
}

void drawFrame(Director& director, float seconds) {
    View* view = director.getView();
    Renderer* renderer = view ? view->getRenderer() : nullptr;
    if (!renderer) return;
    renderer->advanceTime(seconds);
    renderer->beginFrame(view->getViewport(director.getVisibleSize()), director.getVisibleSize());
    director.draw(*renderer);
    renderer->endFrame();
    // Presenting waits for the rasteriser's threads; the main thread wakes where its data is still in the caches.
    runtime::waitInPlace([view] { view->present(); });
}

}  // namespace

MainLoop::MainLoop(std::unique_ptr<Application> application) : _application(std::move(application)) {
    runtime::becomeMainThread();
}

bool MainLoop::run() {
    // Installed before the launch, so a signal that arrives during it ends the loop before its
    // first step.
    const QuitSignals quit;
    if (!start()) return false;

    FramePacer pacer;
    while (!quit.arrived() && step(pacer.secondsSinceLastFrame())) {
        if (makesFrames()) {
            pacer.sleepUntilNextFrame(Director::getInstance().getAnimationInterval());
        } else {
            sleepInBackground();
            // A fresh pacer keeps the nap from counting as frame time.
            pacer = {};
        }
    }
    end();
    return true;
}

bool MainLoop::start() {
    // Launches once; later calls only report the state. After a failed launch the background hook
    // is not called, because pause acts only in the foreground.
    if (_state == State::New) {
        if (_application->applicationDidFinishLaunching()) {
            _state = State::Foreground;
        } else {
            end();
        }
    }
    return isStarted();
}

bool MainLoop::step(float seconds) {
    if (!isStarted()) return !hasEnded();
    Director& director = Director::getInstance();
    handleEvents();
    // Asked after the events, which may have just hidden the window or ended the game.
    if (makesFrames() && !director.isEnding()) {
        director.step(seconds);
        drawFrame(director, seconds);
    }
    if (director.isEnding()) end();
    return !hasEnded();
}

bool MainLoop::makesFrames() const {
    return _state == State::Foreground && Director::getInstance().isAnimating();
}

void MainLoop::handleEvents() {
    Director& director = Director::getInstance();
    // The view is fetched anew each time, since the application hooks run by pause and resume may
    // replace it.
    while (View* view = director.getView()) {
        switch (view->pollEvents()) {
            case ViewRequest::None: return;
            case ViewRequest::Hide: pause(); break;
            case ViewRequest::Show: resume(); break;
            case ViewRequest::Close: director.end(); return;
        }
    }
}

void MainLoop::pause() {
    // A repeated Hide is ignored, which keeps the two hooks alternating.
    if (_state != State::Foreground) return;
    _state = State::Background;
    // Comes before the hook, so the application is told with no touch still under way.
    Input::getInstance().cancelTouches();
    _application->applicationDidEnterBackground();
}

void MainLoop::resume() {
    if (_state != State::Background) return;
    _state = State::Foreground;
    _application->applicationWillEnterForeground();
}

void MainLoop::end() {
    if (hasEnded()) return;
    pause();
    // Set before the teardown, so a nested call to end returns at once.
    _state = State::Ended;
    // The order matters: the workers stop before the waiting tasks are dropped, so none can add
    // more. The scenes go before the application, and the singletons are reset last, because the
    // destructors before them may still use them.
    runtime::TaskPool::getInstance().stop();
    runtime::dropMainThreadTasks();
    Director::getInstance().dropScenes();
    _application.reset();
    runtime::resetAll();
}

}  // namespace engine
