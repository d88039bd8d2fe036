// A widget that holds other nodes and can cut them off at its edges: a row of a list, or a page.
#pragma once

#include "engine/widgets/widget.h"

namespace engine {

class Layout : public Widget {
public:
    /// What is cut off can be neither seen nor pressed. The cut is upright on the screen, however the layout is turned.
    void setClippingEnabled(bool enabled) { _clips = enabled; }

    bool bracketsSubtree() const override { return _clips; }
    void beginSubtree(Renderer& renderer, const Affine& toWorld) override;
    void endSubtree(Renderer& renderer, const Affine& toWorld) override;
    bool admitsTouchAt(Vec2 worldPoint) const override { return !_clips || containsPoint(worldPoint); }

protected:
    /// Puts the lower left corner of a node's box at a point, whatever its anchor.
    static void placeCorner(Node& node, Vec2 corner);

private:
    bool _clips = false;
};

}  // namespace engine
