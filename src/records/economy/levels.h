// The levels that the remote configuration may let a player skip.
#pragma once

#include <vector>

#include "records/base/conf_base.h"

namespace game {

/// Not looked up: the levels that may be skipped come from the remote configuration.
struct ConfSkippableLevels : ConfBase {
    std::vector<ConfigId> levels;  ///< Not read.

    KAVREL_RECORD(ConfSkippableLevels, ConfBase, levels)
};

}  // namespace game
