/*
 * Stores the colour in the node's own colour and opacity, so draw() follows later changes through
 * the displayed tint.
 */
#include "engine/render/color_layer.h"

#include "engine/render/renderer.h"

namespace engine {

ColorLayer::ColorLayer(Rgba color, Size size) {
    setColor(color.rgb());
    setOpacity(color.a);
    Node::setContentSize(size);
}

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld) {
    renderer.fillRect({{}, getContentSize()}, getDisplayedTint(), toWorld);
}

}  // namespace engine
