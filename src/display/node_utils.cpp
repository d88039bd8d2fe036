/*
 * Measures nodes together with what they hold, and sets up emitters and clip layers. The measuring
 * is recursive and also serves stretch, which turns the measured size into a scale.
 */
#include "display/node_utils.h"

#include "display/clips/movie_clip_node.h"
#include "display/effects/effects_emitter.h"
#include "display/nodes/mask_node.h"
#include "kavrel/random.h"

namespace game {

engine::Rect NodeUtils::getBoundingBoxWithChilds(const engine::Node* node) {
    if (!node) return {};
    engine::Rect box = node->getBoundingBox();
    const auto& children = node->getChildren();
    if (children.empty()) return box;

    engine::prefetchChildren(*node);
    // A child's box comes back in this node's space, so it is transformed once more at each level
    // on the way up.
    const engine::Affine& toParent = node->getNodeToParentTransform();
    const auto boxOf = [&](const engine::Node* child) { return toParent.bounds(getBoundingBoxWithChilds(child)); };

    // A node without a size of its own must not drag its origin into the box.
    auto child = children.begin();
    // The first child's box replaces the empty one, and the iterator moves on so that the loop
    // starts at the second child.
    if (box.size.width == 0) box = boxOf(*child++);
    // A mask is a clipping node; asking that first spares the cast for every other node.
    if (node->bracketsSubtree() && dynamic_cast<const MaskNode*>(node)) return box;

    for (; child != children.end(); ++child) {
        // A child whose user data points back at this node adds nothing to the box.
        const bool isOutline = (*child)->getUserData() == node;
        if (!isOutline) box = box.united(boxOf(*child));
    }
    return box;
}

void NodeUtils::stretch(engine::Node* node, engine::Size size) {
    // A box of 50 by 20 stretched to 100 by 100 gets the scales 2 and 5. A null node measures as
    // empty and so is never touched.
    const engine::Size own = getBoundingBoxWithChilds(node).size;
    if (own.width > 0 && own.height > 0) node->setScale(size.width / own.width, size.height / own.height);
}

EffectsEmitter* NodeUtils::init_emitter(const std::string& path, engine::Node* parent) {
    auto config = engine::ParticleConfig::load(path);
    if (!config) return nullptr;
    auto* emitter = engine::make<EffectsEmitter>(std::move(*config));
    emitter->setAnchorPoint({0.5f, 0.5f});
    emitter->setActive(false);
    if (parent) parent->addChild(emitter);
    return emitter;
}

void NodeUtils::randomLayerFromMC(MovieClipNode* clip) {
    const size_t count = clip ? clip->getLayerCount() : 0;
    // With three layers the draw is from 0 to 2. Fewer than two need no draw, and count - 1 would
    // wrap round at zero.
    const size_t chosen = count > 1 ? randomInt<size_t>(RandomGenerator::General, 0, count - 1) : 0;
    for (size_t i = 0; i < count; ++i) {
        if (i == chosen) {
            clip->layerOn(i);
        } else {
            clip->layerOff(i);
        }
    }
}

}  // namespace game
