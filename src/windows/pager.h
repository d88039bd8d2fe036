// A page view whose owner can keep the player from dragging on, or back.
#pragma once

#include "engine/widgets/page_view.h"

namespace game {

class Pager : public engine::PageView {
public:
    // A vertical pager ignores both.
    bool nextEnabled = true;
    bool prevEnabled = true;

protected:
    void handleMoveLogic(const engine::Touch& touch) override {
        engine::Vec2 offset = recordDrag(touch);
        const bool allowed = offset.x < 0 ? nextEnabled : prevEnabled;
        if (getDirection() == Direction::Horizontal && !allowed) offset.x = 0;
        scrollPages(offset);
    }
};

}  // namespace game
