// Small effects that the board and the HUD have in common.
#pragma once

#include <cstdint>

#include "engine/actions/action.h"

namespace game {

class EntityNode;

/// Draws the eye to a node: for 0.4 seconds it rocks, and it swells to `peakScale` and back to its present scale.
engine::Action wobble(const engine::Node& node, float peakScale);

/// A number of points, for the caller to place and set flying. Null if its symbol is missing.
EntityNode* createScorePopup(uint32_t points);

}  // namespace game
