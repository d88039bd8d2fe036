// Puts hand-made records into the configuration store, and changes those that it holds.
#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "resources/config_manager.h"

namespace support {

/// Stores `record` under `name`, replacing what was there, and returns it for the test to fill in.
template <class T>
T& addConfig(std::string_view name, T record = T()) {
    auto owned = std::make_unique<T>(std::move(record));
    T& stored = *owned;
    stored.id = game::configId(name);
    stored.strid = name;

    game::ConfigMap loaded;
    loaded[stored.id] = std::move(owned);
    game::ConfigManager::getInstance().endLoadFile(std::move(loaded));
    return stored;
}

/// A stored record, for the test to change.
template <class T>
T& editConfig(game::ConfigKey key) {
    return const_cast<T&>(game::ConfigManager::getInstance().require<T>(key));
}

}  // namespace support
