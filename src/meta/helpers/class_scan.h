// Finding configuration records by their class instead of by name.
#pragma once

#include <vector>

#include "resources/config_manager.h"

namespace game {

/// Every record of exactly this class, in the store's order. It walks the whole store.
template <class Record>
std::vector<const Record*> configsOfClass() {
    std::vector<const Record*> found;
    for (const ConfBase* config : ConfigManager::getInstance().getConfigs()) {
        if (config->isExactly<Record>()) found.push_back(static_cast<const Record*>(config));
    }
    return found;
}

/// The first of them that passes the test, or null.
template <class Record, class Test>
const Record* findConfigOfClass(Test test) {
    for (const Record* record : configsOfClass<Record>()) {
        if (test(*record)) return record;
    }
    return nullptr;
}

}  // namespace game
