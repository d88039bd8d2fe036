// The currency bar that a window which sells for gold brings along: it slides in from above, and out again.
#pragma once

#include "windows/window_core.h"

namespace game {

class SlidingCurrencyBar {
public:
    /// Makes the bar a child of the window. Call it while the window's content is at rest.
    void slideIn(WindowCore& window, float seconds);
    /// Does nothing if the bar has never come in.
    void slideOut(float seconds);

private:
    engine::WeakPtr<engine::Node> _bar;
};

}  // namespace game
