#include <unordered_map>

#include "display/assets/placement.h"
#include "display/clips/movie_clip_node.h"
#include "display/nodes/mask_node.h"
#include "display/nodes/node_copies.h"

namespace game {

using engine::Node;

namespace {

/// From the nodes of a clip's layers to their copies.
using Copies = std::unordered_map<const Node*, Node*>;

/// Without the children, which are layers' nodes themselves.
Node* copyMask(const MaskNode& mask) {
    MaskNode* copy = MaskNode::create();
    copy->setInverted(mask.isInverted());
    copy->setAlphaThreshold(mask.getAlphaThreshold());
    if (const auto* stencil = dynamic_cast<const engine::Sprite*>(mask.getStencil())) {
        copy->setStencil(copySprite(*stencil));
    }
    return copy;
}

Node* copyOfSameKind(Node* node) {
    if (auto* entity = dynamic_cast<EntityProtocol*>(node)) return dynamic_cast<Node*>(entity->clone());
    if (auto* mask = dynamic_cast<MaskNode*>(node)) return copyMask(*mask);
    if (auto* label = dynamic_cast<engine::Label*>(node)) return copyEmptyLabel(*label);
    return nullptr;
}

/// A layer sets a node's state only when its keyframe changes, so the copy needs all that the layer has set so far.
Node* copyLayerNode(Node* node) {
    Node* copy = copyOfSameKind(node);
    if (!copy) copy = engine::make<Node>();
    copyPlaceAndOrder(*node, *copy);
    copy->setOpacity(node->getOpacity());
    copy->unscheduleUpdate();
    return copy;
}

/// Gives the copies the order, and the grouping under masks, that their sources have.
void attachCopies(const Node& source, Node& target, const Copies& copies) {
    for (const Node* child : source.getChildren()) {
        const auto copy = copies.find(child);
        if (copy == copies.end()) continue;
        target.addChild(copy->second);
        attachCopies(*child, *copy->second, copies);
    }
}

}  // namespace

MovieClipNode* MovieClipNode::clone() {
    MovieClipNode* copy = create();
    copy->_totalMs = _totalMs;
    copy->_totalSeconds = _totalSeconds;
    copy->setAnchorPoint(kTopLeftAnchor);
    copyTransform(*this, *copy);

    Copies copies;
    for (const Track& track : _layers) {
        MovieClipLayer layer = track.layer;
        for (auto& [symbol, node] : layer.getNodes()) {
            Node* nodeCopy = copyLayerNode(node);
            copies[node] = nodeCopy;
            node = nodeCopy;
        }
        copy->addMclipLayer(std::move(layer));
    }
    attachCopies(*this, *copy, copies);
    return copy;
}

}  // namespace game
