/*
 * Clips a subtree to the upright world bounds of the layout's rectangle, one scissor push matched
 * by one pop, and places nodes by their boxes.
 */
#include "engine/widgets/layout.h"

#include "engine/render/renderer.h"

namespace engine {

void Layout::beginSubtree(Renderer& renderer, const Affine& toWorld) {
    renderer.pushScissor(toWorld.bounds({{}, getContentSize()}));
}

void Layout::endSubtree(Renderer& renderer, const Affine&) {
    renderer.popScissor();
}

void Layout::placeCorner(Node& node, Vec2 corner) {
    // The bracket is the offset from the box's corner to the node's position, which moving the
    // node keeps.
    node.setPosition(corner + (node.getPosition() - node.getBoundingBox().origin));
}

}  // namespace engine
