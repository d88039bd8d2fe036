/*
 * Converts placements between a library's coordinates and the engine's by flipping the sign of y.
 * A node is first placed with set_transform as if it hung directly from the common parent;
 * set_transform_inv can then take a second placement out of it, for a node that is to move under
 * another.
 */
#include "display/assets/placement.h"

#include <cmath>

#include "records/assets/layout.h"

namespace game {
namespace {

/// Truncated to a whole number, of which the low eight bits count.
uint8_t opacityOf(float alpha) {
    // The remainder keeps the conversion within a byte, as 300 becomes 44; out of range it would
    // be undefined. Negative, infinite and NaN values give 0.
    const float scaled = alpha * engine::Node::kOpaque;
    return scaled > 0 && std::isfinite(scaled) ? static_cast<uint8_t>(std::fmod(scaled, 256.0f)) : 0;
}

float relativeScale(float own, float parents) {
    // A parent scaled to zero cannot be divided out, so the node keeps its own scale.
    return parents != 0 ? own / parents : own;
}

}  // namespace

void apply_transform(engine::Node& node, const DataObjectTransform& transform, engine::Vec2 offset) {
    node.setPosition(offset.x + transform.position.x, -(offset.y + transform.position.y));
    node.setScale(transform.scale.x, transform.scale.y);
    node.setRotationSkewX(transform.skew.x);
    node.setRotationSkewY(transform.skew.y);
    node.setOpacity(opacityOf(transform.alpha));
}

void set_transform(engine::Node& node, const DataObjectTransform& transform, engine::Vec2 offset, bool visible) {
    apply_transform(node, transform, offset);
    node.setVisible(visible);
    node.setAnchorPoint(kTopLeftAnchor);
}

void set_transform_inv(engine::Node& node, const DataObjectTransform& transform, engine::Vec2 offset, bool visible) {
    const engine::Vec2 position = node.getPosition();
    // Y is added because it was negated when the node was placed: a node at 50 under a parent at
    // 30 has -50, and -50 + 30 leaves it 20 below the parent.
    node.setPosition(position.x - (transform.position.x + offset.x), position.y + (transform.position.y + offset.y));
    node.setRotationSkewX(node.getRotationSkewX() - transform.skew.x);
    node.setRotationSkewY(node.getRotationSkewY() - transform.skew.y);
    node.setScale(relativeScale(node.getScaleX(), transform.scale.x),
                  relativeScale(node.getScaleY(), transform.scale.y));
    node.setVisible(visible);
}

}  // namespace game
