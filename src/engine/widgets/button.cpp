#include "engine/widgets/button.h"

namespace engine {
namespace {

/// In points; a finger that strays less is still clicking.
constexpr float kDragDistance = 12;

}  // namespace

void Button::handleTouch(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began) _dragged = false;
    if (touch.location.distanceTo(touch.startLocation) > kDragDistance && isInsideScroller()) _dragged = true;
    if (phase == TouchPhase::Ended && (_dragged || !containsPoint(touch.location))) phase = TouchPhase::Cancelled;
    if (const TouchCallback callback = _callback) callback(phase, touch);
}

}  // namespace engine
