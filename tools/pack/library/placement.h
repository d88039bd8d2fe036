// From where an author puts a thing to the transform that a library stores. All of it has y running down.
#pragma once

#include <cstdint>

#include "pack/source/value.h"
#include "records/assets/layout.h"

namespace pack {

/// A symbol, and how it must be moved and scaled to lie around the origin as its author means it to. The game places
/// sprites and labels by their top-left corners.
struct Shape {
    uint32_t symbol = 0;
    runtime::Vec2 offset;
    runtime::Vec2 scale{1, 1};
};

struct Pose {
    /// This pose with whatever of it a node or a key gives anew.
    Pose changedBy(const Value& node) const;
    /// `share` may overshoot 0 and 1.
    Pose towards(const Pose& target, float share) const;
    game::DataObjectTransform place(const Shape& shape) const;

    bool operator==(const Pose&) const = default;

    runtime::Vec2 at;
    runtime::Vec2 scale{1, 1};
    float rotate = 0;
    runtime::Vec2 skew;
    float alpha = 1;
};

/// A point of a rectangle, as fractions of its size from the top left.
runtime::Vec2 readAnchor(const Value& anchor);
/// From the anchor of a rectangle to its top-left corner.
runtime::Vec2 cornerOffset(runtime::Vec2 size, runtime::Vec2 anchor);

}  // namespace pack
