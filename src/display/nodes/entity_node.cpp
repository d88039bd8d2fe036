/*
 * Implements the container that views are built from: searching it, placing images in it, cloning
 * it and passing render settings down. Shader and blend changes travel recursively, since a child
 * that is itself an entity node repeats the step for its own children. Fitting an image relies on
 * the measured boxes of NodeUtils, and cloning on the copy functions for each kind of child.
 */
#include "display/nodes/entity_node.h"

#include <algorithm>
#include <cmath>

#include "display/node_utils.h"
#include "display/nodes/descendants.h"
#include "display/nodes/node_copies.h"
#include "engine/render/shader.h"

namespace game {

using engine::Node;

namespace {

bool isLabel(const Node* node) {
    return dynamic_cast<const engine::Label*>(node) != nullptr;
}

/// Null for a kind of node that a clone leaves out.
Node* copyOfChild(Node* child) {
    if (auto* entity = dynamic_cast<EntityNode*>(child)) return entity->clone();
    // A RenderNode is a sprite too, so inside a clone it turns into a plain one.
    if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) return copySprite(*sprite);
    if (auto* label = dynamic_cast<engine::Label*>(child)) return copyEmptyLabel(*label);
    return nullptr;
}

void scaleToFit(Node& image, engine::Size room) {
    const engine::Size size = NodeUtils::getBoundingBoxWithChilds(&image).size;
    const auto ratio = [](float space, float length) { return length > 0 ? space / length : INFINITY; };
    // The smaller ratio wins: an image of 50 by 20 in a room of 100 by 60 has the ratios 2 and 3
    // and is scaled by 2. A side without length gives infinity and so drops out; if both do, the
    // scale is left alone.
    const float scale = std::min(ratio(room.height, size.height), ratio(room.width, size.width));
    if (std::isfinite(scale)) image.setScale(scale);
}

}  // namespace

EntityNode::EntityNode() {
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

EntityNode* EntityNode::create() {
    return engine::make<EntityNode>();
}

Node* EntityNode::findChildByTag(int tag) {
    return findDescendant<EntityNode>(*this, tag);
}

Node* EntityNode::findChildByName(std::string_view name) {
    return findDescendant<EntityNode>(*this, name);
}

void EntityNode::setImage(Node* image) {
    // A null image leaves the present one in place.
    if (!image) return;
    if (!getChildren().empty()) removeChild(getChildren().front());
    addChild(image);
}

void EntityNode::fitImage(Node* image, bool fit, bool useScale, float scale) {
    if (!image) return;
    // Has to go before the first child is looked up, or in a node without a placeholder the old
    // image would be taken for one.
    removeChild(getChildByTag(kFittedImageTag));

    Node* placeholder = getChildren().empty() ? nullptr : getChildren().front().get();
    const engine::Rect room = NodeUtils::getBoundingBoxWithChilds(placeholder ? placeholder : this);
    if (fit && useScale) {
        image->setScale(scale);
    } else if (fit) {
        scaleToFit(*image, room.size);
    }
    // Measured after scaling, because that moves the centre. With the room centred at (50, 50) and
    // the image's box at (20, 10), the image goes to (30, 40); this holds only if it stood at the
    // origin.
    image->setPosition(room.center() - NodeUtils::getBoundingBoxWithChilds(image).center());

    image->setTag(kFittedImageTag);
    // An image of another kind leaves the earlier hash as it was.
    if (auto* entity = dynamic_cast<EntityNode*>(image)) _fitHash = entity->getSymbolHash();
    if (placeholder) {
        image->setOpacity(placeholder->getOpacity());
        // Hidden but kept, so that it can still give the room for the next image.
        placeholder->setVisible(false);
    }
    addChild(image);
}

EntityNode* EntityNode::clone() {
    // The copy starts as a plain EntityNode. Its active flag, hashes and show and close functions
    // are those of a new node.
    EntityNode* copy = create();
    for (Node* child : getChildren()) {
        if (Node* childCopy = copyOfChild(child)) copy->addChild(childCopy);
    }
    copyPlaceAndOrder(*this, *copy);
    return copy;
}

void EntityNode::setGLProgram(std::shared_ptr<const engine::ShaderProgram> program) {
    // Not through the virtual setter, which would hand this node's state on to the children.
    Node::setGLProgramState(program ? std::make_shared<engine::ShaderState>(program) : nullptr);
    for (Node* child : getChildren()) {
        if (!isLabel(child)) child->setGLProgram(program);
    }
}

void EntityNode::setGLProgramState(std::shared_ptr<engine::ShaderState> state) {
    for (Node* child : getChildren()) {
        if (!isLabel(child)) child->setGLProgramState(state);
    }
    // Moved only after the loop, which still hands the pointer to the children.
    Node::setGLProgramState(std::move(state));
}

void EntityNode::setBlendFunc(engine::BlendFunc blend) {
    for (Node* child : getChildren()) passBlendFunc(child, blend);
}

void EntityNode::passBlendFunc(Node* node, engine::BlendFunc blend) {
    // Nested entity nodes go through the virtual setter, so a subclass's own version is respected.
    if (auto* entity = dynamic_cast<EntityNode*>(node)) {
        entity->setBlendFunc(blend);
    } else if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
        sprite->setBlendFunc(blend);
    }
}

}  // namespace game
