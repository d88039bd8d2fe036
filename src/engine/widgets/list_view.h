// A column of items, from the top down and flush left, that the player drags and flicks. It clips by default.
#pragma once

#include <vector>

#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_bar.h"

namespace engine {

class ListView : public Layout {
public:
    ListView();

    /// Give an item its size first. An index past the end appends.
    void insertItem(Node* item, size_t index);
    void appendItem(Node* item) { insertItem(item, _items.size()); }
    const std::vector<RefPtr<Node>>& getItems() const { return _items; }
    /// The gap between two items.
    void setItemsMargin(float margin);

    /// Hide it to do without.
    ScrollBar& getScrollBar() const { return *_scrollBar; }
    /// How much of the column has left at the top.
    float getScrollOffset() const { return _offset; }
    /// Stops at either end of the column.
    void setScrollOffset(float offset);

    void setContentSize(Size size) override;
    void update(float seconds) override;

protected:
    void onEnter() override { scheduleUpdate(); }
    void handleTouch(TouchPhase phase, const Touch& touch) override;
    bool scrolls() const override { return true; }

private:
    void layOut();
    void measureSpeed(float seconds);
    void glide(float seconds);

    RefPtr<Node> _column = makeRef<Node>();  ///< Its origin is the top left corner of the first item.
    RefPtr<ScrollBar> _scrollBar = makeRef<ScrollBar>();
    std::vector<RefPtr<Node>> _items;
    float _margin = 0;
    float _columnHeight = 0;
    float _offset = 0;

    bool _held = false;
    float _draggedThisFrame = 0;
    float _speed = 0;  ///< Of the offset, in points a second.
};

}  // namespace engine
