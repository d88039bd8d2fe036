/*
 * Supplies the copying steps for clones in three layers, each calling the one before: the
 * transform, then the place, then visibility and drawing order. The sprite and label functions
 * create a new node and apply the layer that suits it. None of them copies children.
 */
#include "display/nodes/node_copies.h"

namespace game {

void copyTransform(const engine::Node& from, engine::Node& to) {
    to.setPosition(from.getPosition());
    // The two skews are copied separately, as are the two scales below, so uneven values survive.
    to.setRotationSkewX(from.getRotationSkewX());
    to.setRotationSkewY(from.getRotationSkewY());
    to.setScale(from.getScaleX(), from.getScaleY());
}

void copyPlace(const engine::Node& from, engine::Node& to) {
    copyTransform(from, to);
    to.setContentSize(from.getContentSize());
    to.setAnchorPoint(from.getAnchorPoint());
    to.setName(from.getName());
    to.setTag(from.getTag());
}

void copyPlaceAndOrder(const engine::Node& from, engine::Node& to) {
    copyPlace(from, to);
    to.setVisible(from.isVisible());
    to.setGlobalZOrder(from.getGlobalZOrder());
    to.setLocalZOrder(from.getLocalZOrder());
}

engine::Sprite* copySprite(const engine::Sprite& sprite) {
    // The copy shares the texture and shows the same part of it. Opacity, colour and blending are
    // not carried over.
    auto* copy = engine::make<engine::Sprite>(sprite.getTexture(), sprite.getTextureRect());
    copyPlaceAndOrder(sprite, *copy);
    return copy;
}

engine::Label* copyEmptyLabel(const engine::Label& label) {
    engine::Label* copy = engine::Label::create(label.getTTFConfig(), {}, label.getDimensions());
    // A label that cannot be created gives null, which EntityNode::clone skips.
    if (!copy) return nullptr;
    // Visibility and z orders are left as a new label has them.
    copyPlace(label, *copy);
    copy->setTextColor(label.getTextColor());
    copy->setHorizontalAlignment(label.getHorizontalAlignment());
    copy->setVerticalAlignment(label.getVerticalAlignment());
    // Outline and shadow are optional and are switched on only where the source has them.
    if (const auto& outline = label.getOutline()) copy->enableOutline(outline->color, outline->width);
    if (const auto& shadow = label.getShadow()) copy->enableShadow(shadow->color, shadow->offset, shadow->blurRadius);
    return copy;
}

}  // namespace game
