// The thumb that shows which part of a list is in view.
#pragma once

#include "engine/node.h"

namespace engine {

class ScrollBar : public Node {
public:
    ScrollBar();

    /// The distance from the list's right edge, and from its top and bottom.
    void setPositionFromCorner(Vec2 margin);
    /// Whether it fades away soon after the list has come to rest. On by default.
    void setAutoHideEnabled(bool enabled) { _hidesItself = enabled; }

    /// The list tells its size, the height of its content, and how much of that has left at the top.
    void track(Size listSize, float contentHeight, float scrolled);

    void update(float seconds) override { _secondsAtRest += seconds; }
    void draw(Renderer& renderer, const Affine& toWorld) override;
    bool drawsItself() const override { return true; }

protected:
    void onEnter() override { scheduleUpdate(); }

private:
    void layOut();

    Vec2 _margin{8, 8};
    Size _listSize;
    float _contentHeight = 0;
    float _scrolled = 0;
    bool _hidesItself = true;
    float _secondsAtRest = 0;
};

}  // namespace engine
