// Material files by path, so that each is loaded once and its shader states are shared.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/material.h"

namespace game {

class MaterialSystem {
public:
    static MaterialSystem& getInstance();
    static void destroyInstance();

    /// Null for a file that cannot be loaded, which is logged once and not tried again.
    const engine::Material* getMaterial(const std::string& path);
    /// The shader state of one technique of a file; null, and logged, if either is missing.
    std::shared_ptr<engine::ShaderState> getTechnique(const std::string& path, const std::string& technique);

private:
    std::map<std::string, std::shared_ptr<engine::Material>> _materials;
};

}  // namespace game
