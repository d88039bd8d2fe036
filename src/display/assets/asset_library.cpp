/*
 * Reads the data file of one asset library and makes symbols of its records. The order is fixed:
 * readData fills the records, the loader then fills the list of textures, and buildSymbols comes
 * last, since it refers to both by index. The symbols keep pointers to the records, so the records
 * must not change once they are built. Whatever does not fit together ends in stopOnDamage, which
 * does not return, so the code after a check can rely on it.
 */
#include "display/assets/asset_library.h"

#include "kavrel/data/msgp_reader.h"
#include "kavrel/log.h"
#include "runtime/damaged_asset.h"
#include "runtime/files.h"

namespace game {

// The path is made from the name, so the name must stay declared before the file in the struct.
AssetFlaLib::AssetFlaLib(std::string libraryName) : name(std::move(libraryName)), file(pathOf("data.js.lib")) {}

// The library "hud/hud" has its data in "assets/assets/hud/hud.lib/data.js.lib".
std::string AssetFlaLib::pathOf(std::string_view fileName) const {
    return ("assets/assets/" + name + ".lib/").append(fileName);
}

std::string AssetFlaLib::dataFilePath() const {
    return runtime::resolvePath(file.getPath());
}

void AssetFlaLib::stopOnDamage(std::string_view problem) const {
    runtime::stopOnDamagedAsset(file.getPath(), problem);
}

void AssetFlaLib::readData() {
    std::string bytes;
    // A library that is not there was asked for by mistake; one that is there is the game's own content.
    const FileError read = file.read(bytes);
    if (read == kFileMissing) {
        KAVREL_ERROR("Can't read asset library '%s' from %s", name.c_str(), dataFilePath().c_str());
        KAVREL_CHECK_RET(read);
    }
    if (read != kFileOk) stopOnDamage("it yields no bytes");

    MSGPReader reader;
    if (reader.init(bytes) != kDataOk) stopOnDamage("it is cut off or damaged");
    // Any value but zero is an error, and its text goes into the message.
    if (const DataError error = data.read(reader)) {
        stopOnDamage(std::string("its records cannot be read: ") + data_error_str(error));
    }
}

void AssetFlaLib::buildSymbols() {
    for (const DataSymbol& entry : data.library) {
        // A record of unknown type gives null and is left out, so the list holds no null and its
        // users need not test for one.
        if (auto symbol = makeSymbol(entry)) symbols.push_back(std::move(symbol));
    }
    for (const DataFilter& filter : data.filters) filters.push_back(std::make_unique<AssetFilter>(*this, filter));
}

std::unique_ptr<AssetSymbol> AssetFlaLib::makeSymbol(const DataSymbol& symbol) const {
    const std::string& linkId = symbol.linkid;
    // The return type must stay a reference: the symbol stores the record's address, and a copy
    // would be gone when this call ends.
    const auto recordIn = [&](const auto& list) -> const auto& {
        return at(list, symbol.resource_id, "resource_id", linkId);
    };
    // This one returns a copy of the shared pointer, so the symbol holds its texture together with
    // the library. The copy may be null for a texture that did not load.
    const auto textureOf = [&](const auto& picture) { return at(textures, picture.texture_id, "texture_id", linkId); };

    if (symbol.type == "image") {
        const DataImage& image = recordIn(data.images);
        return std::make_unique<AssetImage>(*this, linkId, image, textureOf(image));
    }
    if (symbol.type == "mask") {
        const DataMask& mask = recordIn(data.masks);
        return std::make_unique<AssetMask>(*this, linkId, mask, textureOf(mask));
    }
    if (symbol.type == "movie_clip") {
        const DataMovieClip& clip = recordIn(data.movie_clips);
        // A layer is there by its keyframes, so a clip has no more layers than keyframes. A larger count is damage, and
        // the clip's node would be built of that many layers.
        checkIndex(clip.layers_count, clip.keyframes.size() + 1, "layers_count", linkId);
        return std::make_unique<AssetMovieClip>(*this, linkId, clip);
    }
    if (symbol.type == "layout") return std::make_unique<AssetLayout>(*this, linkId, recordIn(data.layouts));
    if (symbol.type == "text_field") return std::make_unique<AssetTextField>(*this, linkId, recordIn(data.text_fields));
    if (symbol.type == "font") return std::make_unique<AssetFont>(*this, linkId, recordIn(data.fonts));
    return nullptr;
}

// The count itself is already out of range. That is why the number of layers is compared with one
// more than the number of keyframes: with 3 keyframes, 3 layers pass and 4 are damage.
void AssetFlaLib::checkIndex(uint32_t index, size_t count, const char* field, const std::string& linkId) const {
    if (index >= count) {
        stopOnDamage(std::string("Bad ") + field + ' ' + std::to_string(index) + " (linkid: " + linkId + ')');
    }
}

}  // namespace game
