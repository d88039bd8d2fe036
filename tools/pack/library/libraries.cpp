/*
 * Packs all libraries in two parallel passes. The first composes the symbols of each library and
 * arranges its pictures on pages; the second writes the pages and the data files. They must stay
 * apart, because a data file may refer to a picture on another library's page, which `findHome`
 * can look up only once all pages are arranged. If problems were recorded by the end of the first
 * pass, nothing is written and the result is empty.
 */
#include "pack/library/libraries.h"

#include <algorithm>

#include "kavrel/data/msgp_writer.h"
#include "pack/library/composer.h"
#include "records/base/resource_ref.h"

namespace pack {
namespace {

constexpr size_t kBytesPerPixel = 4;

struct Library {
    std::string folder() const { return kAssetFolder + source->name + ".lib/"; }

    // Points into the map of `LibrarySources`, so `keepsCopy` can tell a library by its address.
    const LibrarySource* source;
    SymbolTable table;
    std::vector<Page> pages;
};

void checkSymbolIds(const LibrarySources& sources, Problems& problems) {
    std::map<uint32_t, std::string> owners;
    const auto claim = [&](const std::string& library, const std::string& symbol, const Location& where) {
        // Pictures and definitions of all libraries share one map of ids, so a clash between two
        // libraries is found as well as one within a library.
        const auto [first, added] =
            owners.emplace(game::ResourceRef::symbolId(library, symbol), library + "/" + symbol);
        if (!added) {
            problems.add(
                Mistake(where, quote(symbol) + " has the same id as " + quote(first->second) + "; rename one"));
        }
    };
    for (const auto& [libraryName, library] : sources.all()) {
        for (const auto& [name, picture] : library.pictures) {
            claim(libraryName, name, picture.drawing.where);
        }
        for (const auto& [name, definition] : library.definitions) {
            claim(libraryName, name, definition.body.where);
        }
    }
}

/// A picture stays with the library that defines it, unless one of the two may be unloaded without the other.
bool keepsCopy(const LibrarySource& user, const Picture& picture, const LibrarySources& sources) {
    const auto owner = sources.all().find(picture.library);
    return owner == sources.all().end() || &owner->second == &user || user.standalone || owner->second.standalone;
}

void compose(Library& library, const LibrarySources& sources, Problems& problems) {
    Composer(sources, *library.source, library.table).publishAll(problems);
    std::vector<const Picture*> kept = library.table.pictures();
    // A picture dropped here is not lost: `findHome` later refers to the page of the library that
    // defines it.
    std::erase_if(kept, [&](const Picture* picture) { return !keepsCopy(*library.source, *picture, sources); });
    library.pages = arrangePages(kept);
}

std::optional<SymbolTable::Home> findOnPages(const Library& library, const Picture& picture) {
    for (const Page& page : library.pages) {
        if (const auto spot = std::ranges::find(page.spots, &picture, &Page::Spot::picture); spot != page.spots.end()) {
            return SymbolTable::Home{page.file, *spot};
        }
    }
    return std::nullopt;
}

SymbolTable::Home findHome(const Library& user, const Picture& picture, const std::vector<Library>& libraries) {
    if (const auto own = findOnPages(user, picture)) {
        return *own;
    }
    // Reached only for a picture that is not on the user's own pages. `keepsCopy` keeps those
    // whose owner is not listed, so the owner is expected to be found, with the picture on one of
    // its pages; `value()` throws if it is not there.
    const auto owner = std::ranges::find_if(
        libraries, [&](const Library& library) { return library.source->name == picture.library; });
    SymbolTable::Home home = findOnPages(*owner, picture).value();
    std::string wayUp = "../";
    // One step up leaves the library's own folder, and each slash in its name adds another. From
    // `hud/hud`, whose folder ends in `hud/hud.lib/`, a page of `kit` is reached by
    // `../../kit.lib/` and the file name.
    for (auto depth = std::ranges::count(user.source->name, '/'); depth > 0; --depth) {
        wayUp += "../";
    }
    home.file = wayUp + picture.library + ".lib/" + home.file;
    return home;
}

std::string dataFile(const Library& library, const std::vector<Library>& libraries) {
    const game::DataLib data =
        library.table.finish([&](const Picture& picture) { return findHome(library, picture, libraries); });
    game::MSGPWriter writer;
    // `kNoSymbol` marks a keyframe that shows nothing, so the number of symbols has to stay below
    // it.
    if (data.library.size() >= game::DataKeyframe::kNoSymbol || data.write(writer) != game::kDataOk) {
        throw Mistake(Location(library.source->name), "holds more than a library can");
    }
    std::string bytes;
    writer.dump(bytes);
    return bytes;
}

}  // namespace

TextureBytes packLibraries(Job& job, const LibrarySources& sources) {
    checkSymbolIds(sources, job.problems);
    std::vector<Library> libraries;
    for (const auto& named : sources.all()) {
        libraries.push_back({&named.second});
    }
    // Each call changes only its own element, and the vector no longer grows, so the references
    // stay valid.
    job.forEach(libraries.size(), [&](size_t index) { compose(libraries[index], sources, job.problems); });
    if (job.problems.any()) {
        return {};
    }

    TextureBytes textureBytes;
    job.forEach(libraries.size(), [&](size_t index) {
        const Library& library = libraries[index];
        for (const Page& page : library.pages) {
            job.output.write(library.folder() + page.file, page.encode(job.cache));
        }
        job.output.write(library.folder() + "data.js.lib", dataFile(library, libraries));
    });
    for (const Library& library : libraries) {
        for (const Page& page : library.pages) {
            // Counted after the parallel passes, since the map is shared. A page of 1024 by 512
            // adds 2,097,152 bytes; a library without pages gets no entry.
            textureBytes[library.source->name] += kBytesPerPixel * page.width * page.height;
        }
    }
    return textureBytes;
}

}  // namespace pack
