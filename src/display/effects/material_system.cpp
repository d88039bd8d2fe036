/*
 * Loads materials by path on first request, keeps them in one shared instance, and hands out their
 * techniques by name.
 */
#include "display/effects/material_system.h"

#include "kavrel/log.h"
#include "runtime/singleton.h"

namespace game {

MaterialSystem& MaterialSystem::getInstance() {
    return runtime::Singleton<MaterialSystem>::get();
}

void MaterialSystem::destroyInstance() {
    runtime::Singleton<MaterialSystem>::destroy();
}

const engine::Material* MaterialSystem::getMaterial(const std::string& path) {
    const auto [entry, isNew] = _materials.try_emplace(path);
    // The entry exists before loading, so a null result is kept too and that path is not tried
    // again.
    if (isNew) entry->second = engine::Material::createWithFilename(path);
    return entry->second.get();
}

std::shared_ptr<engine::ShaderState> MaterialSystem::getTechnique(const std::string& path,
                                                                  const std::string& technique) {
    const engine::Material* material = getMaterial(path);
    // Returns without a message here; only a missing technique is logged.
    if (!material) return nullptr;
    auto state = material->getTechnique(technique);
    if (!state) KAVREL_ERROR("Material '%s' has no technique '%s'", path.c_str(), technique.c_str());
    return state;
}

}  // namespace game
