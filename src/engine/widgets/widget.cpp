/*
 * Gives a node a touch listener and binds it to one finger from claim until that touch ends or is
 * cancelled. Each phase goes to handleTouch and, if this widget swallows touches, on to every
 * enclosing widget that takes touches, innermost first. That is how a list hears of a drag that
 * began on one of its buttons.
 */
#include "engine/widgets/widget.h"

namespace engine {

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == isTouchEnabled()) return;
    // Whichever way the switch goes, a finger held before it no longer counts.
    _finger.reset();
    if (!enabled) {
        removeListener(_listener);
        return;
    }
    _listener = listen<TouchListener>();
    _listener->swallows = _swallows;
    _listener->onBegan = [this](const Touch& touch) { return claim(touch); };
    _listener->onMoved = [this](const Touch& touch) { follow(TouchPhase::Moved, touch); };
    _listener->onEnded = [this](const Touch& touch) { follow(TouchPhase::Ended, touch); };
    _listener->onCancelled = [this](const Touch& touch) { follow(TouchPhase::Cancelled, touch); };
}

void Widget::setSwallowTouches(bool swallows) {
    _swallows = swallows;
    // Without a listener the choice is only stored, and setTouchEnabled passes it on later.
    if (_listener) _listener->swallows = swallows;
}

bool Widget::containsPoint(Vec2 worldPoint) const {
    // Testing in the widget's own space makes this hold for turned and scaled widgets too.
    return Rect{{}, getContentSize()}.contains(convertToNodeSpace(worldPoint));
}

bool Widget::isInsideScroller() const {
    const Widget* outer = outerWidget();
    return outer && (outer->scrolls() || outer->isInsideScroller());
}

Vec2 Widget::localDelta(const Touch& touch) const {
    // Both points are converted, not their difference, so that the node's position cancels out and
    // only turn and scale remain.
    return convertToNodeSpace(touch.location) - convertToNodeSpace(touch.previousLocation);
}

bool Widget::claim(const Touch& touch) {
    // A second finger is refused while the first is held.
    const bool followsAnother = _finger && *_finger != touch.id;
    if (followsAnother || !isVisibleInTree() || !containsPoint(touch.location)) return false;
    _finger = touch.id;
    follow(TouchPhase::Began, touch);
    return true;
}

void Widget::follow(TouchPhase phase, const Touch& touch) {
    // Released before the handlers run, so the widget is already free for a new touch when they
    // are called.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) _finger.reset();
    // A touch that is not swallowed reaches the outer widgets through their own listeners.
    for (Widget* widget = this; widget;) {
        // Looked up before the handler runs, since the handler may take the widget out of the
        // tree.
        Widget* next = _swallows ? widget->outerWidget() : nullptr;
        widget->handleTouch(phase, touch);
        widget = next;
    }
}

Widget* Widget::outerWidget() const {
    for (Node* node = getParent(); node; node = node->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(node); widget && widget->isTouchEnabled()) return widget;
    }
    return nullptr;
}

}  // namespace engine
