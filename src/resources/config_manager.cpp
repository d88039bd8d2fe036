#include "resources/config_manager.h"

#include "runtime/damaged_asset.h"
#include "runtime/singleton.h"
#include "runtime/task_pool.h"

namespace game {
namespace {

std::string describe(ConfigKey key) {
    return key.name.empty() ? '#' + std::to_string(key.id) : std::string(key.name);
}

/// A member of an archive is named after the archive.
std::string placeOf(const File& file) {
    return file.getArchive().empty() ? file.getPath() : file.getArchive() + ", " + file.getPath();
}

}  // namespace

ConfigManager& ConfigManager::getInstance() {
    return runtime::Singleton<ConfigManager>::get();
}

void ConfigManager::destroyInstance() {
    runtime::Singleton<ConfigManager>::destroy();
}

void ConfigManager::asyncLoadFile(File file, std::function<void()> done) {
    const auto loaded = std::make_shared<ConfigMap>();
    const auto work = [file = std::move(file), loaded] {
        std::string bytes;
        // A missing file is a bundle without a root; one that is there is the game's, which cannot do without any of
        // it.
        const bool isThere = file.read(bytes) != kFileMissing;
        std::string damage;
        *loaded = readConfigBundle(bytes, &damage);
        if (isThere && !damage.empty()) runtime::stopOnDamagedAsset(placeOf(file), damage);
    };
    // This store may be gone by the time the work is done, so the completion asks for the current one.
    const auto completion = [loaded, done = std::move(done)] { getInstance().endLoadFile(std::move(*loaded), done); };
    runtime::TaskPool::getInstance().enqueue(work, completion);
}

void ConfigManager::endLoadFile(ConfigMap loaded, const std::function<void()>& done) {
    for (auto& [id, config] : loaded) _configs[id] = std::move(config);
    if (done) done();
}

std::vector<const ConfBase*> ConfigManager::getConfigs() const {
    std::vector<const ConfBase*> configs;
    configs.reserve(_configs.size());
    for (const auto& [id, config] : _configs) configs.push_back(config.get());
    return configs;
}

const ConfBase* ConfigManager::findRecord(ConfigKey key, const RTTI& kind) const {
    const auto found = _configs.find(key.id);
    if (found == _configs.end()) return nullptr;

    const RTTI& actual = *found->second->getRTTI();
    if (actual.derives(kind)) return found->second.get();
    KAVREL_ERROR("Config '%s' is a %s, not a %s", describe(key).c_str(), actual.name, kind.name);
    return nullptr;
}

const ConfBase* ConfigManager::expectRecord(ConfigKey key, const RTTI& kind) const {
    const ConfBase* config = findRecord(key, kind);
    if (!config && !_configs.contains(key.id))
        KAVREL_ERROR("Config '%s' (%s) is missing", describe(key).c_str(), kind.name);
    return config;
}

const ConfBase& ConfigManager::requireRecord(ConfigKey key, const RTTI& kind) const {
    const ConfBase* config = expectRecord(key, kind);
    KAVREL_ASSERT_EX(config, "The game needs the config '%s'", describe(key).c_str());
    return *config;
}

}  // namespace game
