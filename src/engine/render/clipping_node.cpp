#include "engine/render/clipping_node.h"

#include "engine/render/renderer.h"

namespace engine {

namespace {

/// A mask is the union of its shapes, so their order does not matter.
void drawShapes(Node& node, Renderer& renderer, const Affine& parentToWorld) {
    if (!node.isVisible()) return;
    const Affine toWorld = parentToWorld * node.getNodeToParentTransform();
    node.draw(renderer, toWorld);
    for (const auto& child : node.getChildren()) drawShapes(*child, renderer, toWorld);
}

}  // namespace

void ClippingNode::beginSubtree(Renderer& renderer, const Affine& toWorld) {
    renderer.beginMask(_inverted, _alphaThreshold);
    if (_stencil) drawShapes(*_stencil, renderer, toWorld);
    renderer.applyMask();
}

void ClippingNode::endSubtree(Renderer& renderer, const Affine&) {
    renderer.popMask();
}

}  // namespace engine
