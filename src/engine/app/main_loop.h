// Takes an application through its life. A program calls run(); a host with a loop of its own calls start, step, pause,
// resume and end, all from one thread. Calls that do not suit the state are ignored.
#pragma once

#include <memory>

#include "engine/app/application.h"

namespace engine {

class MainLoop {
public:
    /// The calling thread becomes the main one.
    explicit MainLoop(std::unique_ptr<Application> application);
    ~MainLoop() { end(); }

    /// Starts, makes frames until the window is closed, the game ends itself, or SIGINT or SIGTERM arrives, and ends.
    /// False if the launch failed.
    bool run();

    /// Calls the launch handler; if that fails, ends and returns false.
    bool start();
    /// Handles the view's events and, unless paused, steps and draws one frame. False once the application has ended.
    bool step(float seconds);
    /// Moves to the background, and back.
    void pause();
    void resume();
    /// Moves to the background, stops the workers, and destroys the scenes, the application and every singleton. From
    /// inside a frame, use Director::end.
    void end();

    bool isPaused() const { return _state == State::Background; }
    bool hasEnded() const { return _state == State::Ended; }

private:
    enum class State { New, Foreground, Background, Ended };

    bool isStarted() const { return _state == State::Foreground || _state == State::Background; }
    bool makesFrames() const;
    void handleEvents();

    std::unique_ptr<Application> _application;
    State _state = State::New;
};

}  // namespace engine
