// Turns the keys of a clip's layer into keyframes. The player eases by one power and turns by the shorter way, so other
// curves and longer turns are laid out as several keyframes.
#pragma once

#include <optional>
#include <vector>

#include "pack/library/placement.h"
#include "records/assets/timeline.h"

namespace pack {

constexpr double kFrameMilliseconds = 1000.0 / 30;

enum class Ease { Linear, In, Out, InOut, Back, Bounce, Elastic, Step };

struct Key {
    uint32_t time = 0;
    Pose pose;
    std::optional<Shape> shape;
    Ease ease = Ease::Linear;  ///< Of the way to this key.
};

Ease readEase(const Value& name);
/// Rounds down.
uint32_t wholeMilliseconds(double milliseconds);
/// Milliseconds, from milliseconds or from frames ("3f").
uint32_t readTime(const Value& time);

/// The keys are in rising order. The keyframes start at time 0, and have no layer and no name yet.
std::vector<game::DataKeyframe> layOutKeys(const std::vector<Key>& keys);
game::DataKeyframe emptyKeyframe(uint32_t time);

}  // namespace pack
