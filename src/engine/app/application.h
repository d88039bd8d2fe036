// The hooks through which the engine starts, suspends and ends a game. The destructor is the last of them: when it
// runs, the workers have stopped and the scenes are gone.
#pragma once

#include "engine/app/window.h"

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    /// Asked before a window is made.
    virtual GlAttributes glContextAttributes() const { return {}; }
    /// Called once. False ends the application.
    virtual bool applicationDidFinishLaunching() = 0;
    /// These two alternate. The first is also called before the application ends.
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    /// Makes a window the director's view. False, after one logged line, if that cannot be done.
    bool openWindow(const WindowOptions& options) const;
};

}  // namespace engine
