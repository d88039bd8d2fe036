// Where the game is shown and where its input comes from.
#pragma once

#include <chrono>

#include "engine/render/renderer.h"
#include "runtime/geometry.h"

namespace engine {

/// What the system asks of the application.
enum class ViewRequest { None, Hide, Show, Close };

/// This base has a size and nothing else: it is the view of tests and of hosts without a screen.
class View {
public:
    explicit View(PixelSize size) : _size(size) {}
    virtual ~View() = default;

    virtual PixelSize getPixelSize() const { return _size; }

    /// Null if nothing is drawn.
    virtual Renderer* getRenderer() { return nullptr; }
    /// Shows the frame that was just drawn.
    virtual void present() {}

    /// Hands the waiting touches and keys to Input, up to the next request, which it returns.
    virtual ViewRequest pollEvents() { return ViewRequest::None; }
    /// Sleeps until an event waits or the time is up.
    virtual void waitForEvent(std::chrono::milliseconds limit);

    /// The largest centred part of the view that has the scene's shape; the rest is bars.
    PixelRect getViewport(runtime::Size visibleSize) const;
    /// The point of the scene under a pixel, which is counted from the view's top left corner.
    runtime::Vec2 toScene(runtime::Vec2 pixel, runtime::Size visibleSize) const;

private:
    PixelSize _size;
};

}  // namespace engine
