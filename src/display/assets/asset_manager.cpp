/*
 * Takes asset libraries through loading one at a time, then keeps them and an index of their
 * symbols by id. A load alternates between the task pool and callbacks: the records are read, the
 * textures are fetched one by one, the symbols are built, and fileLibrary makes the result visible
 * to lookups. Then asyncLoadAssetLibs is called again with the names that are left, until none is
 * and `done` runs. The index only borrows the symbols, so its entries must go before their library
 * does.
 */
#include "display/assets/asset_manager.h"

#include <algorithm>

#include "display/assets/asset_library.h"
#include "engine/render/texture_cache.h"
#include "kavrel/log.h"
#include "records/base/resource_ref.h"
#include "runtime/task_pool.h"

namespace game {
namespace {

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

void cacheTexturesOf(const AssetFlaLib& library) {
    for (const DataTexture& texture : library.data.textures) {
        // No callback is needed: the aim is to have the picture in the cache when the load asks
        // for the same path.
        engine::TextureCache::getInstance().addImageAsync(library.pathOf(texture.file), nullptr);
    }
}

}  // namespace

struct AssetManager::Load {
    /// Handed from step to step in strict sequence, and seen by nothing else, so it needs no lock.
    std::unique_ptr<AssetFlaLib> library;
    // The names still to come after the library on its way.
    std::vector<std::string> remaining;
    std::function<void()> done;
    std::function<void(unsigned)> progress;
};

// Both are defined here because destroying the list of libraries needs the complete AssetFlaLib,
// which the header only declares.
AssetManager::AssetManager() = default;
AssetManager::~AssetManager() = default;

AssetManager& AssetManager::getInstance() {
    return runtime::Singleton<AssetManager>::get();
}

void AssetManager::destroyInstance() {
    runtime::Singleton<AssetManager>::destroy();
}

// Lookup

uint32_t AssetManager::getId(std::string_view lib, std::string_view linkid) {
    return ResourceRef::symbolId(lib, linkid);
}

const AssetSymbol* AssetManager::getAssetSymbol(uint32_t id) const {
    const auto found = _symbols.find(id);
    return found == _symbols.end() ? nullptr : found->second;
}

const AssetSymbol* AssetManager::getAssetSymbol(const ResourceRef& ref) const {
    return getAssetSymbol(ref.hash);
}

const AssetSymbol* AssetManager::getAssetSymbol(std::string_view lib, std::string_view linkid) const {
    return getAssetSymbol(getId(lib, linkid));
}

// Counts filed libraries only. One that is still on its way is not found, so a second load started
// meanwhile would read it again.
bool AssetManager::isLoaded(std::string_view name) const {
    return std::any_of(_libraries.begin(), _libraries.end(), [name](const auto& lib) { return lib->name == name; });
}

// Loading

void AssetManager::asyncLoadAssetLibs(const std::vector<std::string>& names, std::function<void()> done,
                                      std::function<void(unsigned)> progress) {
    // Each loaded library answers for one of the names. A repeat counts among those that follow until its turn
    // comes, and is then passed over, since its library is never read twice.
    std::vector<std::string> wanted = names;
    // With a, b and c asked for and a loaded before, b and c remain. `progress` then gets 1 before
    // b and 0 before c.
    for (const auto& library : _libraries) {
        const auto first = std::find(wanted.begin(), wanted.end(), library->name);
        if (first != wanted.end()) wanted.erase(first);
    }
    while (!wanted.empty() && isLoaded(wanted.front())) wanted.erase(wanted.begin());
    // This ends the chain of calls as well as a request with nothing to load. In the latter case
    // `done` runs before the caller gets control back.
    if (wanted.empty()) {
        if (done) done();
        return;
    }

    // The load is shared because the closures of each step hold it; the last one to go frees it,
    // along with a library that was never filed.
    const auto load = std::make_shared<Load>(Load{.library = std::make_unique<AssetFlaLib>(wanted.front()),
                                                  .remaining = {wanted.begin() + 1, wanted.end()},
                                                  .done = std::move(done),
                                                  .progress = std::move(progress)});
    if (load->progress) load->progress(static_cast<unsigned>(load->remaining.size()));
    runtime::TaskPool::getInstance().enqueue([load] { load->library->readData(); }, [load] { endLoadDataLib(load); });
}

void AssetManager::prefetchTextures(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // This library is a temporary one, never filed. It only tells which pictures to fetch, and
        // the real load reads the data file again.
        const auto library = std::make_shared<AssetFlaLib>(name);
        runtime::TaskPool::getInstance().enqueue([library] { library->readData(); },
                                                 [library] { cacheTexturesOf(*library); });
    }
}

void AssetManager::endLoadDataLib(const LoadPtr& load) {
    load->library->textures.reserve(load->library->data.textures.size());
    loadNextTexture(load);
}

void AssetManager::loadNextTexture(const LoadPtr& load) {
    const AssetFlaLib& library = *load->library;
    // The number of textures received is also the index of the next. With three in the data, sizes
    // 0, 1 and 2 each request one and size 3 moves on; a library without textures moves on at
    // once.
    const size_t next = library.textures.size();
    if (next == library.data.textures.size()) {
        parseDataLib(load);
        return;
    }
    engine::TextureCache::getInstance().addImageAsync(
        library.pathOf(library.data.textures[next].file),
        [load](std::shared_ptr<engine::Texture> texture) { endLoadTextures(load, std::move(texture)); });
}

void AssetManager::endLoadTextures(const LoadPtr& load, std::shared_ptr<engine::Texture> texture) {
    // One that failed keeps its place, so that the indexes of the others hold.
    load->library->textures.push_back(std::move(texture));
    loadNextTexture(load);
}

void AssetManager::parseDataLib(const LoadPtr& load) {
    // Must wait for the last texture, since image and mask symbols take theirs from the list while
    // they are built.
    runtime::TaskPool::getInstance().enqueue([load] { load->library->buildSymbols(); },
                                             [load] { endLoadAssetLib(load); });
}

void AssetManager::endLoadAssetLib(const LoadPtr& load) {
    // Uses peek, so that a load that ends after the manager was destroyed does not bring it back.
    // The library is then dropped and `done` is not called.
    AssetManager* manager = runtime::Singleton<AssetManager>::peek();
    if (!manager) return;
    manager->fileLibrary(std::move(load->library));
    // The library is filed by now, so the next round counts it as loaded. The names are passed by
    // reference and copied there before the next load is made.
    manager->asyncLoadAssetLibs(load->remaining, std::move(load->done), std::move(load->progress));
}

void AssetManager::fileLibrary(std::unique_ptr<AssetFlaLib> library) {
    for (const auto& symbol : library->symbols) {
        // Id 0 means a symbol without a name. Several may share it, and they are reached by their
        // index in the library instead.
        if (symbol->getId() == 0) continue;
        // An id that is taken keeps its first symbol, since emplace does not overwrite. The
        // address stays good when the library is handed on below, as only the owning pointer
        // moves.
        const auto [filed, isNew] = _symbols.emplace(symbol->getId(), symbol.get());
        // Within one library two symbols of one name are damage; across two, the load's mistake or a clash of hashes.
        if (!isNew && filed->second->getLib() == library.get()) {
            library->stopOnDamage("Duplicate symbol (linkid: " + symbol->getLinkId() + ')');
        }
        KAVREL_ASSERT_EX(isNew, "Duplicate symbol(lib:%s, linkid:%s) in %s", library->name.c_str(),
                         symbol->getLinkId().c_str(), library->dataFilePath().c_str());
    }
    _libraries.push_back(std::move(library));
}

void AssetManager::unloadAssetLibs(const std::vector<std::string>& names) {
    // The entries of the index go while the library still exists, because their ids are read from
    // its symbols. Names that are not loaded are passed over.
    std::erase_if(_libraries, [&](const std::unique_ptr<AssetFlaLib>& library) {
        if (!contains(names, library->name)) return false;
        for (const auto& texture : library->textures) engine::TextureCache::getInstance().removeTexture(texture);
        for (const auto& symbol : library->symbols) _symbols.erase(symbol->getId());
        return true;
    });
}

}  // namespace game
