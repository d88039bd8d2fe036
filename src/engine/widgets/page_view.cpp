/*
 * Lays pages out one stride apart on a strip and shows one by moving the strip to minus that many
 * strides. A drag moves the strip directly, within one page of the current one; lifting the finger
 * rounds the strip's position to a page and hands it to scrollToPage, which slides there and then
 * reports the turn. Positions are turned into page numbers and back by pageAt and stripPositionOf,
 * so both directions share the same code.
 */
#include "engine/widgets/page_view.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"

namespace engine {
namespace {

constexpr float kSlideSeconds = 0.35f;

}  // namespace

PageView::PageView() {
    addChild(_strip);
    setClippingEnabled(true);
    setTouchEnabled(true);
}

void PageView::setDirection(Direction direction) {
    _direction = direction;
    layOut();
}

void PageView::setContentSize(Size size) {
    Layout::setContentSize(size);
    layOut();
}

void PageView::insertPage(Layout* page, size_t index) {
    _strip->addChild(page);
    if (!page) return;
    _pages.emplace(_pages.begin() + static_cast<ptrdiff_t>(std::min(index, _pages.size())), page);
    layOut();
}

void PageView::layOut() {
    Vec2 corner;
    for (Layout* page : _pages) {
        page->setContentSize(getContentSize());
        placeCorner(*page, corner);
        corner += stride();
    }
    // A slide still under way would go on towards a goal computed from the old size or direction.
    _strip->stopAllActions();
    _strip->setPosition(stripPositionOf(static_cast<float>(_current)));
}

// Vertical pages run downwards, hence the negative height.
Vec2 PageView::stride() const {
    const Size size = getContentSize();
    return _direction == Direction::Horizontal ? Vec2{size.width, 0} : Vec2{0, -size.height};
}

float PageView::pageAt(Vec2 stripPosition) const {
    const Vec2 step = stride();
    // A view without a size would otherwise divide by zero.
    if (step == Vec2{}) return static_cast<float>(_current);
    // With pages 300 wide, a strip at x = -450 is at page 1.5, halfway between the second and the
    // third.
    return _direction == Direction::Horizontal ? -stripPosition.x / step.x : -stripPosition.y / step.y;
}

void PageView::scrollToPage(size_t index) {
    if (index >= _pages.size()) return;
    _current = index;
    _strip->stopAllActions();
    const Vec2 goal = stripPositionOf(static_cast<float>(index));
    // Jumping this way sends no Turning event.
    if (!isRunning()) {
        _strip->setPosition(goal);
        return;
    }
    const auto announce = [this] {
        // Calling a copy lets the callback replace itself through setEventCallback while it runs.
        if (const EventCallback callback = _callback) callback(this, Event::Turning);
    };
    _strip->runAction(sequence(ease(easing::cubicOut, moveTo(kSlideSeconds, goal)), call(announce)));
}

void PageView::handleTouch(TouchPhase phase, const Touch& touch) {
    // A touch that only begins leaves a slide running; the first move is what stops it.
    if (_pages.empty() || phase == TouchPhase::Began) return;
    if (phase == TouchPhase::Moved) {
        _dragging = true;
        _strip->stopAllActions();
        handleMoveLogic(touch);
    } else if (std::exchange(_dragging, false)) {
        // Only a finger that has moved turns pages, and a cancelled drag settles like a finished
        // one. A position of 1.5 rounds up to page 2.
        scrollToPage(static_cast<size_t>(std::lround(pageAt(_strip->getPosition()))));
    }
}

void PageView::handleMoveLogic(const Touch& touch) {
    scrollPages(recordDrag(touch));
}

Vec2 PageView::recordDrag(const Touch& touch) {
    const Vec2 delta = localDelta(touch);
    const Vec2 along = _direction == Direction::Horizontal ? Vec2{delta.x, 0} : Vec2{0, delta.y};
    // A step with no movement along the pages keeps the direction noted before.
    if (along.x != 0) _dragDirection = along.x < 0 ? DragDirection::Left : DragDirection::Right;
    if (along.y != 0) _dragDirection = along.y < 0 ? DragDirection::Down : DragDirection::Up;
    return along;
}

void PageView::scrollPages(Vec2 offset) {
    // Without pages, size() - 1 below would wrap around.
    if (_pages.empty()) return;
    // With page 2 of five current, the strip can go from 1 to 3, however far the finger travels.
    const auto first = static_cast<float>(_current > 0 ? _current - 1 : 0);
    const auto last = static_cast<float>(std::min(_current + 1, _pages.size() - 1));
    _strip->setPosition(stripPositionOf(std::clamp(pageAt(_strip->getPosition() + offset), first, last)));
}

}  // namespace engine
