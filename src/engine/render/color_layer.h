// A node that fills its content rectangle with its colour, at its opacity.
#pragma once

#include "engine/node.h"

namespace engine {

class ColorLayer : public Node {
public:
    /// The colour's alpha becomes the node's opacity. The position is that of the lower left corner.
    explicit ColorLayer(Rgba color, Size size = {});

    void draw(Renderer& renderer, const Affine& toWorld) override;
    bool drawsItself() const override { return true; }
};

}  // namespace engine
