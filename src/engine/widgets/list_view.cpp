/*
 * Stacks items downwards in a column node and scrolls by moving that column. Dragging, gliding and
 * every new layout go through setScrollOffset, which clamps the offset and keeps the scroll bar in
 * step. While a finger is down, update turns the distance dragged since the last frame into a
 * speed; once it lifts, update spends that speed as a glide.
 */
#include "engine/widgets/list_view.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The finger's speed is averaged over about this long.
constexpr float kSpeedMemorySeconds = 0.05f;
/// A gliding list loses two thirds of its speed in about this long.
constexpr float kGlideSeconds = 0.35f;
// In points a second; a released list this slow stays where it is.
constexpr float kRestingSpeed = 10;

}  // namespace

ListView::ListView() {
    addChild(_column);
    addChild(_scrollBar, 1);
    setClippingEnabled(true);
    setTouchEnabled(true);
}

void ListView::insertItem(Node* item, size_t index) {
    _column->addChild(item);
    if (!item) return;
    _items.emplace(_items.begin() + static_cast<ptrdiff_t>(std::min(index, _items.size())), item);
    layOut();
}

void ListView::setItemsMargin(float margin) {
    _margin = margin;
    layOut();
}

void ListView::setContentSize(Size size) {
    Layout::setContentSize(size);
    layOut();
}

void ListView::layOut() {
    _columnHeight = 0;
    for (Node* item : _items) {
        if (item != _items.front()) _columnHeight += _margin;
        _columnHeight += item->getBoundingBox().size.height;
        placeCorner(*item, {0, -_columnHeight});
    }
    // The column may have become shorter or the view taller, so the old offset has to be clamped
    // again.
    setScrollOffset(_offset);
}

void ListView::setScrollOffset(float offset) {
    const Size size = getContentSize();
    // A column shorter than the view has an upper limit of 0 and stays at the top.
    _offset = std::clamp(offset, 0.f, std::max(_columnHeight - size.height, 0.f));
    _column->setPositionY(size.height + _offset);
    _scrollBar->track(size, _columnHeight, _offset);
}

void ListView::handleTouch(TouchPhase phase, const Touch& touch) {
    _held = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    if (phase == TouchPhase::Moved) {
        const float step = localDelta(touch).y;
        _draggedThisFrame += step;
        // Dragging upwards gives a positive step, which brings up items from further down.
        setScrollOffset(_offset + step);
    } else if (phase != TouchPhase::Ended) {
        // A new touch stops a glide and a cancelled one starts none. Ended keeps the speed, which
        // the glide needs.
        _speed = _draggedThisFrame = 0;
    }
}

void ListView::update(float seconds) {
    if (seconds <= 0) return;
    if (_held) {
        measureSpeed(seconds);
    } else if (std::abs(_speed) > kRestingSpeed) {
        glide(seconds);
    }
}

void ListView::measureSpeed(float seconds) {
    const float now = std::exchange(_draggedThisFrame, 0.f) / seconds;
    // A running average that does not depend on the frame rate: after 0.05 seconds, 37% of the old
    // speed is left. A finger that rests before lifting lets it sink towards 0.
    _speed = std::lerp(now, _speed, std::exp(-seconds / kSpeedMemorySeconds));
}

void ListView::glide(float seconds) {
    const float kept = std::exp(-seconds / kGlideSeconds);
    // The distance covered while the speed decays: at 1000 points a second, a step of 0.35 seconds
    // keeps 0.37 of the speed and moves about 221 points.
    const float goal = _offset + _speed * kGlideSeconds * (1 - kept);
    setScrollOffset(goal);
    // An offset that differs from the goal was clamped at an end of the column, so the glide is
    // over.
    _speed = _offset == goal ? _speed * kept : 0;
}

}  // namespace engine
