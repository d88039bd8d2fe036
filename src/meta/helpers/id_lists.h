// The lists of ids by which configuration records name one another.
#pragma once

#include <algorithm>
#include <vector>

#include "resources/config_manager.h"

namespace game {

inline bool containsId(const std::vector<ConfigId>& ids, ConfigId id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// The records that the ids name, in order. An id without such a record is logged and skipped.
template <class Record>
std::vector<const Record*> resolveIds(const std::vector<ConfigId>& ids) {
    std::vector<const Record*> records;
    for (ConfigId id : ids) {
        if (const auto* record = ConfigManager::getInstance().expect<Record>(id)) records.push_back(record);
    }
    return records;
}

}  // namespace game
