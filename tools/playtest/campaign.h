// The packed levels, in the order of the map.
#pragma once

#include <vector>

#include "records/board/level.h"
#include "records/economy/chapters.h"

namespace playtest {

struct Entry {
    const game::ConfGrid& stage() const { return level->stages.front(); }

    const game::ConfChapter* chapter = nullptr;
    const game::ConfLevel* level = nullptr;
    uint32_t number = 0;  ///< On the map, from 1; 0 for a boss level.
};

/// Fills the configuration store from the bundle of the current language. False if there is none.
bool loadPackedConfig();

/// Each chapter's levels, then its boss level.
std::vector<Entry> listLevels();

}  // namespace playtest
