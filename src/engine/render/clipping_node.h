// A node whose children show only where its stencil is, or only where it is not. Clipping nodes nest.
#pragma once

#include "engine/node.h"

namespace engine {

class ClippingNode : public Node {
public:
    explicit ClippingNode(Node* stencil = nullptr) : _stencil(stencil) {}

    /// The stencil is placed like a child, but is none: it is never shown or found, and runs no actions. Without a
    /// stencil nothing is inside.
    Node* getStencil() const { return _stencil; }
    void setStencil(Node* stencil) { _stencil = stencil; }

    bool isInverted() const { return _inverted; }
    void setInverted(bool inverted) { _inverted = inverted; }

    /// Only the stencil's pixels with an alpha above this count; at 1, the default, all of them do.
    float getAlphaThreshold() const { return _alphaThreshold; }
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }

    bool bracketsSubtree() const override { return true; }
    void beginSubtree(Renderer& renderer, const Affine& toWorld) override;
    void endSubtree(Renderer& renderer, const Affine& toWorld) override;

private:
    RefPtr<Node> _stencil;
    bool _inverted = false;
    float _alphaThreshold = 1;
};

}  // namespace engine
