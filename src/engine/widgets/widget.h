// The base of the widgets: a rectangle of its content size that can follow one finger at a time.
#pragma once

#include <optional>

#include "engine/node.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class Widget : public Node {
public:
    /// Off by default. A widget that is hidden, or inside something hidden, takes no touch either.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _listener && _listener->getNode(); }
    /// Whether a touch that the widget takes is hidden from what lies beneath. On by default. The widgets around
    /// this one follow it either way, so that a list can be dragged by its buttons.
    void setSwallowTouches(bool swallows);

    bool containsPoint(Vec2 worldPoint) const;

protected:
    virtual void handleTouch(TouchPhase /*phase*/, const Touch& /*touch*/) {}
    /// Whether dragging moves the widget's content.
    virtual bool scrolls() const { return false; }
    bool isInsideScroller() const;
    /// The finger's last step, in the widget's own space.
    Vec2 localDelta(const Touch& touch) const;

private:
    bool claim(const Touch& touch);
    void follow(TouchPhase phase, const Touch& touch);
    /// The nearest ancestor that is a widget and takes touches.
    Widget* outerWidget() const;

    RefPtr<TouchListener> _listener;
    std::optional<int> _finger;
    bool _swallows = true;
};

}  // namespace engine
