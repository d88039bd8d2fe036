// Loads asset libraries in the background, owns them, and finds their symbols. Main thread only, except getId.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "display/assets/asset_symbol.h"
#include "runtime/singleton.h"

namespace game {

struct ResourceRef;

class AssetManager {
public:
    static AssetManager& getInstance();
    static void destroyInstance();

    /// The id of a symbol, which is also what a ResourceRef holds as its hash.
    static uint32_t getId(std::string_view lib, std::string_view linkid);

    /// Null if no loaded library has the symbol.
    const AssetSymbol* getAssetSymbol(uint32_t id) const;
    const AssetSymbol* getAssetSymbol(const ResourceRef& ref) const;
    const AssetSymbol* getAssetSymbol(std::string_view lib, std::string_view linkid) const;

    /// Loads those of the libraries that are not loaded yet, one after another. Before each, `progress` gets the
    /// number of names that come after it, less one for each library loaded before; `done` follows the last, or comes
    /// at once if there is none. Both may be empty. Start no second load before `done`. A library that is missing fails
    /// the assertion; one that is damaged stops the game.
    void asyncLoadAssetLibs(const std::vector<std::string>& names, std::function<void()> done,
                            std::function<void(unsigned)> progress = nullptr);
    /// Starts decoding the pictures of these libraries side by side, so that their load, which goes picture by picture
    /// and needs the main thread between two, finds them ready.
    static void prefetchTextures(const std::vector<std::string>& names);
    /// Clips built from these libraries must not play afterwards.
    void unloadAssetLibs(const std::vector<std::string>& names);

private:
    friend class runtime::Singleton<AssetManager>;

    /// One library on its way, and what is to follow it.
    struct Load;
    using LoadPtr = std::shared_ptr<Load>;

    AssetManager();
    ~AssetManager();

    bool isLoaded(std::string_view name) const;
    void fileLibrary(std::unique_ptr<AssetFlaLib> library);

    // The steps of a load, in order. They outlive a manager that is destroyed meanwhile.
    static void endLoadDataLib(const LoadPtr& load);
    static void loadNextTexture(const LoadPtr& load);
    static void endLoadTextures(const LoadPtr& load, std::shared_ptr<engine::Texture> texture);
    static void parseDataLib(const LoadPtr& load);
    static void endLoadAssetLib(const LoadPtr& load);

    std::vector<std::unique_ptr<AssetFlaLib>> _libraries;
    std::unordered_map<uint32_t, const AssetSymbol*> _symbols;
};

}  // namespace game
