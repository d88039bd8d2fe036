/*
 * Shares textures by normalized path, so that a picture is loaded once however its path is
 * spelled. Lookups go through getTextureForKey() and additions through keep(), where the first
 * texture under a key wins. An asynchronous load creates its texture in the task pool; a separate
 * step then stores it and calls everyone who waits for that key.
 */
#include "engine/render/texture_cache.h"

#include <filesystem>
#include <utility>

#include "engine/render/renderer.h"
#include "runtime/main_thread.h"
#include "runtime/singleton.h"
#include "runtime/task_pool.h"

namespace engine {

namespace {

std::string normalized(const std::string& path) {
    // Purely textual: "ui/./a.png" and "ui/old/../a.png" both become "ui/a.png".
    return std::filesystem::path(path).lexically_normal();
}

}  // namespace

TextureCache& TextureCache::getInstance() {
    return runtime::Singleton<TextureCache>::get();
}

std::shared_ptr<Texture> TextureCache::addImage(const std::string& path) {
    auto known = getTextureForKey(path);
    return known ? known : keep(path, Texture::createFromFile(normalized(path)));
}

void TextureCache::addImageAsync(const std::string& path, Callback loaded) {
    const std::string key = normalized(path);
    std::vector<Callback>& waiting = _awaited[key];
    waiting.push_back(std::move(loaded));
    // The first request for a key starts the load, and later ones only wait for it.
    if (waiting.size() > 1) return;

    // The outer pointer is a cell that both lambdas hold: the task writes the texture there and
    // the delivery takes it out.
    auto texture = std::make_shared<std::shared_ptr<Texture>>(getTextureForKey(key));
    auto deliver = [key, texture] {
        TextureCache& cache = getInstance();
        // If addImage() stored the same key in the meantime, that texture is kept and handed to
        // the callbacks instead.
        const auto kept = cache.keep(key, std::move(*texture));
        // The list is taken out before any callback runs, so a callback may request the same key
        // again without changing the list being walked.
        for (const Callback& callback : std::exchange(cache._awaited[key], {})) {
            if (callback) callback(kept);
        }
    };
    if (*texture) {
        runtime::postToMainThread(std::move(deliver));
    } else {
        runtime::TaskPool::getInstance().enqueue([key, texture] { *texture = Texture::createFromFile(key); },
                                                 std::move(deliver));
    }
}

std::shared_ptr<Texture> TextureCache::addImage(Image image, const std::string& key) {
    return keep(key, std::make_shared<Texture>(std::move(image)));
}

std::shared_ptr<Texture> TextureCache::getTextureForKey(const std::string& key) const {
    const auto found = _textures.find(normalized(key));
    return found == _textures.end() ? nullptr : found->second;
}

void TextureCache::removeTexture(const std::shared_ptr<Texture>& texture) {
    // Compares pointers, so a texture stored under several keys loses all of them.
    std::erase_if(_textures, [&](const auto& entry) { return entry.second == texture; });
}

void TextureCache::putBackdropsAway() {
    for (const auto& [key, texture] : _textures) texture->putAway();
}

void TextureCache::rehearse(Renderer& renderer) const {
    for (const auto& [key, texture] : _textures) {
        // Drawing a backdrop would decode it and fill memory before it is wanted.
        if (!texture->isBackdrop()) renderer.rehearse({texture.get()});
    }
}

std::shared_ptr<Texture> TextureCache::keep(const std::string& key, std::shared_ptr<Texture> texture) {
    // A null texture is not stored, so a failed load can be tried again by the next request.
    return texture ? _textures.try_emplace(normalized(key), std::move(texture)).first->second : nullptr;
}

}  // namespace engine
