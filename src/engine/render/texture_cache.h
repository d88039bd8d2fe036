// Textures by path or key, so that each is loaded once, also when paths reach it through "..". Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

class Renderer;

class TextureCache {
public:
    using Callback = std::function<void(std::shared_ptr<Texture>)>;

    static TextureCache& getInstance();

    /// Null, with a logged error, if the file is missing or no image.
    std::shared_ptr<Texture> addImage(const std::string& path);
    /// Loads on a worker. `loaded` gets the texture, or null, on the main thread and never inside this call.
    /// Requests for a file that is on its way share that load.
    void addImageAsync(const std::string& path, Callback loaded);
    /// Files an image from memory under `key`. A texture that has the key already stays, and is returned.
    std::shared_ptr<Texture> addImage(Image image, const std::string& key);

    std::shared_ptr<Texture> getTextureForKey(const std::string& key) const;

    /// The texture lives on while sprites show it.
    void removeTexture(const std::shared_ptr<Texture>& texture);

    /// Due when the scene changes.
    void putBackdropsAway();
    /// Has GL take now, during a frame in which a pause does not show, the pictures that it has not drawn yet.
    void rehearse(Renderer& renderer) const;

private:
    std::shared_ptr<Texture> keep(const std::string& key, std::shared_ptr<Texture> texture);

    std::unordered_map<std::string, std::shared_ptr<Texture>> _textures;
    std::unordered_map<std::string, std::vector<Callback>> _awaited;
};

}  // namespace engine
