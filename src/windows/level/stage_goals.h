// A stage's goals as the windows show them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "records/base/resource_ref.h"

namespace game {

class EntityNode;
struct ConfEndCondition;
struct ConfObject;

struct StageGoal {
    uint32_t objectId = 0;  ///< The first of the kinds that count; 0 if there is none.
    ResourceRef icon;       ///< Without a library, the kind's own picture stands for the goal.

    /// Null without a kind; one that the configuration lacks is logged as well.
    const ConfObject* kind() const;
    /// A clip stands still on the frame of an object that has taken no hit. Null if there is no picture.
    EntityNode* makePicture() const;
};

/// In the order of the board's goal counters.
std::vector<StageGoal> stageGoals(const ConfEndCondition& endCondition);

/// 0 for a goal that has no counter.
inline uint32_t goalCounter(const std::vector<uint32_t>& counters, size_t goal) {
    return goal < counters.size() ? counters[goal] : 0;
}

}  // namespace game
