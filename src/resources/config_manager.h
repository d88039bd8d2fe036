// Owns every configuration record and hands them out by name or id. For the main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kavrel/crc.h"
#include "resources/config_bundle.h"
#include "resources/file.h"

namespace game {

/// What a lookup asks for: a name such as "@config/rule", or the id that another record holds.
struct ConfigKey {
    constexpr ConfigKey(uint32_t configId) : id(configId) {}
    constexpr ConfigKey(std::string_view configName);
    constexpr ConfigKey(const char* configName) : ConfigKey(std::string_view(configName)) {}
    ConfigKey(const std::string& configName) : ConfigKey(std::string_view(configName)) {}

    uint32_t id;
    std::string_view name;  ///< Borrowed, for the log; empty if only the id is known.
};

/// A record stays where it is until a later load replaces it.
class ConfigManager {
public:
    static ConfigManager& getInstance();
    static void destroyInstance();

    /// The id of `text` and then `suffix`. To get a configuration's id from its name, use configId().
    static constexpr uint32_t getId(std::string_view text, std::string_view suffix = {}) { return crc28(text, suffix); }

    /// Reads the bundle on a worker, then merges it and runs `done` on the main thread, however the read went.
    void asyncLoadFile(File file, std::function<void()> done);
    /// The end of a load: the records replace those with their ids, and `done` runs if it is set.
    void endLoadFile(ConfigMap loaded, const std::function<void()>& done = nullptr);

    /// For a configuration that may well be absent: null then, silently. One that is no T is logged and gives null too.
    template <class T>
    const T* find(ConfigKey key) const {
        return static_cast<const T*>(findRecord(key, T::_rtti()));
    }

    /// For one that should be there, where play can go on without it: as find(), but absence is logged as well.
    template <class T>
    const T* expect(ConfigKey key) const {
        return static_cast<const T*>(expectRecord(key, T::_rtti()));
    }

    /// For one that the game cannot do without: as expect(), but a failure stops through the assertion.
    template <class T>
    const T& require(ConfigKey key) const {
        return static_cast<const T&>(requireRecord(key, T::_rtti()));
    }

    /// Every record, in no particular order.
    std::vector<const ConfBase*> getConfigs() const;

private:
    const ConfBase* findRecord(ConfigKey key, const RTTI& kind) const;
    const ConfBase* expectRecord(ConfigKey key, const RTTI& kind) const;
    const ConfBase& requireRecord(ConfigKey key, const RTTI& kind) const;

    ConfigMap _configs;
};

/// The id of the configuration with this name, "@" included.
constexpr uint32_t configId(std::string_view name) {
    return ConfigManager::getId(name, ".conf.js");
}

constexpr ConfigKey::ConfigKey(std::string_view configName) : id(configId(configName)), name(configName) {}

}  // namespace game
