// A row or column of pages, each as large as the view, that the player drags. It clips by default.
#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/layout.h"

namespace engine {

class PageView : public Layout {
public:
    enum class Direction { Horizontal, Vertical };
    enum class DragDirection { Left, Right, Up, Down };
    /// The pages have come to rest.
    enum class Event { Turning };
    using EventCallback = std::function<void(Ref* sender, Event event)>;

    PageView();

    Direction getDirection() const { return _direction; }
    void setDirection(Direction direction);

    /// The page takes the view's size. An index past the end appends.
    void insertPage(Layout* page, size_t index);
    const std::vector<RefPtr<Layout>>& getPages() const { return _pages; }

    size_t getCurrentPageIndex() const { return _current; }
    /// The index changes at once and the pages slide after it; outside a running scene they jump. An index out of
    /// range is ignored.
    void scrollToPage(size_t index);
    void setEventCallback(EventCallback callback) { _callback = std::move(callback); }

    void setContentSize(Size size) override;

protected:
    /// One step of a drag: `scrollPages(recordDrag(touch))`, unless a subclass holds the pages back.
    virtual void handleMoveLogic(const Touch& touch);
    /// Notes the direction of the finger's last step, and returns the part of it that runs along the pages.
    Vec2 recordDrag(const Touch& touch);
    DragDirection getDragDirection() const { return _dragDirection; }
    /// Shifts the pages, at most as far as a neighbour of the current one.
    void scrollPages(Vec2 offset);

    void handleTouch(TouchPhase phase, const Touch& touch) override;
    bool scrolls() const override { return true; }

private:
    /// From one page to the next.
    Vec2 stride() const;
    /// Where the strip stands when that page fills the view.
    Vec2 stripPositionOf(float page) const { return -stride() * page; }
    /// The page that a position of the strip shows, with a fraction between two.
    float pageAt(Vec2 stripPosition) const;
    void layOut();

    RefPtr<Node> _strip = makeRef<Node>();
    std::vector<RefPtr<Layout>> _pages;
    size_t _current = 0;
    Direction _direction = Direction::Horizontal;
    DragDirection _dragDirection = DragDirection::Left;
    bool _dragging = false;
    EventCallback _callback;
};

}  // namespace engine
