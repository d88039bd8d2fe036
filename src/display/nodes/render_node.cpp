/*
 * Creates and clones picture sprites, and searches beneath them through the lookup shared with
 * entity nodes. A clone uses the same texture and rectangle as its source.
 */
#include "display/nodes/render_node.h"

#include "display/assets/placement.h"
#include "display/nodes/descendants.h"
#include "display/nodes/node_copies.h"

namespace game {

RenderNode* RenderNode::create() {
    return engine::make<RenderNode>();
}

RenderNode* RenderNode::createWithTexture(std::shared_ptr<engine::Texture> texture, engine::Rect rect) {
    return engine::make<RenderNode>(std::move(texture), rect);
}

RenderNode* RenderNode::clone() {
    RenderNode* copy = createWithTexture(getTexture(), getTextureRect());
    // Set outright, since copyTransform does not touch the anchor.
    copy->setAnchorPoint(kTopLeftAnchor);
    copyTransform(*this, *copy);
    return copy;
}

engine::Node* RenderNode::findChildByTag(int tag) {
    return findDescendant<RenderNode>(*this, tag);
}

engine::Node* RenderNode::findChildByName(std::string_view name) {
    return findDescendant<RenderNode>(*this, name);
}

}  // namespace game
