// The steps that the clone() of each kind of node is made of.
#pragma once

#include "engine/render/sprite.h"
#include "engine/text/label.h"

namespace game {

/// Position, skew and scale.
void copyTransform(const engine::Node& from, engine::Node& to);
/// The transform, and content size, anchor, name and tag.
void copyPlace(const engine::Node& from, engine::Node& to);
/// The place, and visibility and both z orders.
void copyPlaceAndOrder(const engine::Node& from, engine::Node& to);

/// A plain sprite, whatever the source's class.
engine::Sprite* copySprite(const engine::Sprite& sprite);
/// A label that looks the same, without the text.
engine::Label* copyEmptyLabel(const engine::Label& label);

}  // namespace game
