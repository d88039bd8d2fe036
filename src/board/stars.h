// What a score is worth in stars.
#pragma once

#include "records/board/goals.h"

namespace game {

/// From 0 to 3.
inline uint32_t starsForScore(uint32_t score, const ConfEndCondition& thresholds) {
    if (score >= thresholds.star_3) return 3;
    if (score >= thresholds.star_2) return 2;
    return score >= thresholds.star_1 ? 1 : 0;
}

}  // namespace game
