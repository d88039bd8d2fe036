// An area that can be pressed. It has no looks of its own.
#pragma once

#include <functional>

#include "engine/widgets/widget.h"

namespace engine {

class Button : public Widget {
public:
    using TouchCallback = std::function<void(TouchPhase, const Touch&)>;

    Button() { setTouchEnabled(true); }

    /// Ended means a click. A finger that lifts outside the button, or has dragged the list around it, is Cancelled.
    void setTouchCallback(TouchCallback callback) { _callback = std::move(callback); }

protected:
    void handleTouch(TouchPhase phase, const Touch& touch) override;

private:
    TouchCallback _callback;
    bool _dragged = false;
};

}  // namespace engine
