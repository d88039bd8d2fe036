// Takes a library's placements, whose y grows downward from a top-left corner, into the engine's space.
#pragma once

#include "engine/node.h"

namespace game {

struct DataObjectTransform;

inline constexpr engine::Vec2 kTopLeftAnchor{0, 1};

/// Position, scale, skew and opacity.
void apply_transform(engine::Node& node, const DataObjectTransform& transform, engine::Vec2 offset = {});

/// Also hangs the node from its top-left corner, and shows or hides it.
void set_transform(engine::Node& node, const DataObjectTransform& transform, engine::Vec2 offset, bool visible);

/// Makes a placed node's transform relative to a parent-to-be that was placed with `transform` and `offset`.
void set_transform_inv(engine::Node& node, const DataObjectTransform& transform, engine::Vec2 offset, bool visible);

}  // namespace game
