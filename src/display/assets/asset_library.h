// One asset library: the records of its data file, its textures, and the symbols made of both.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "display/assets/asset_symbol.h"
#include "records/assets/library.h"
#include "resources/file.h"

namespace game {

/// Its symbols point into it, so it never moves.
struct AssetFlaLib {
    std::string name;  ///< As in "hud/hud".
    File file;
    DataLib data;
    std::vector<std::shared_ptr<engine::Texture>> textures;  ///< One for each of the data's; null if it did not load.
    std::vector<std::unique_ptr<AssetSymbol>> symbols;       ///< One for each of the data's whose type is known.
    std::vector<std::unique_ptr<AssetFilter>> filters;       ///< One for each of the data's.

    explicit AssetFlaLib(std::string libraryName);
    AssetFlaLib(const AssetFlaLib&) = delete;
    AssetFlaLib& operator=(const AssetFlaLib&) = delete;

    /// The path of a file in the library's folder.
    std::string pathOf(std::string_view fileName) const;
    /// The data file as the system knows it.
    std::string dataFilePath() const;
    /// Ends the game on what is wrong in the data file, with the line that names it.
    [[noreturn]] void stopOnDamage(std::string_view problem) const;

    // The two slow steps of loading, for a worker. A missing data file fails the assertion; one that is there but
    // cannot be read, or holds what does not fit together, stops the game as damaged.
    void readData();
    void buildSymbols();

    /// The element of one of the library's lists that `field` of the symbol `linkId` refers to. An index beyond the
    /// list is damage.
    template <class T>
    const T& at(const std::vector<T>& list, uint32_t index, const char* field, const std::string& linkId) const {
        checkIndex(index, list.size(), field, linkId);
        return list[index];
    }

private:
    std::unique_ptr<AssetSymbol> makeSymbol(const DataSymbol& symbol) const;
    void checkIndex(uint32_t index, size_t count, const char* field, const std::string& linkId) const;
};

}  // namespace game
