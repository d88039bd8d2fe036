/*
 * Collects what the files of the kit and the libraries define, then answers lookups by name. The
 * constructor first finds the files and assigns each to a library, then sorts the sections of the
 * documents into styles, definitions and picture settings, and makes the pictures last, because a
 * picture may draw on settings from any document. Lookups go through `candidates`, which lists the
 * libraries to try in order, and the first hit wins.
 */
#include "pack/library/sources.h"

namespace pack {
namespace {

constexpr const char* kKit = "kit";

/// A path's folders down to the first whose name starts with an underscore.
std::string libraryOfPath(const std::string& path) {
    const std::string folder = splitSymbolPath(path).first;
    // The file `hud/hud/_windows/ask.yaml` belongs to `hud/hud`. Without such a folder `find`
    // returns `npos` and the whole path of folders is the name.
    return folder.substr(0, folder.find("/_"));
}

void addOnce(std::map<std::string, Value>& known, const Value& value) {
    if (const auto [first, added] = known.emplace(value.key, value); !added) {
        value.refuseAsRepeatOf(first->second);
    }
}

void addDefinition(LibrarySource& library, const Value& body) {
    if (const auto [first, added] = library.definitions.emplace(body.key, Definition{body}); !added) {
        body.refuseAsRepeatOf(first->second.body);
    }
}

}  // namespace

std::pair<std::string, std::string> splitSymbolPath(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {"", path};
    }
    return {path.substr(0, slash), path.substr(slash + 1)};
}

bool LibrarySource::hasSymbol(const std::string& symbol) const {
    const auto definition = definitions.find(symbol);
    // A template only yields symbols where it is used, so it does not count as one itself.
    return pictures.contains(symbol) || (definition != definitions.end() && !definition->second.isTemplate());
}

LibrarySources::LibrarySources(Job& job) {
    std::vector<std::string> paths;
    findFiles(job, paths);
    for (const Value& document : job.loadAll(paths)) {
        if (!document.items.empty()) {
            // The library is known by the file's path, which `findFiles` has entered before.
            job.problems.attempt(
                [&] { addDocument(*_libraryOfFile.at(*document.where.file), document, job.problems); });
        }
    }
    makePictures(job);
}

void LibrarySources::findFiles(Job& job, std::vector<std::string>& documents) {
    const auto add = [&](const std::string& libraryName, const std::string& path) {
        const bool isPicture = path.ends_with(".svg");
        if (!isPicture && !path.ends_with(".yaml")) {
            return;
        }
        if (libraryName.empty()) {
            throw Mistake(Location(path), "belongs in the folder of a library");
        }
        LibrarySource& library = _libraries[libraryName];
        library.name = libraryName;
        _libraryOfFile[path] = &library;
        // Makes an entry even for a library without pictures, because later lookups use `at`,
        // which throws if there is none. The pointers used as keys stay valid, since a `std::map`
        // does not move its elements when it grows.
        PictureSources& pictures = _pictureSources[&library];
        if (!isPicture) {
            documents.push_back(path);
            return;
        }
        const std::string file = splitSymbolPath(path).second;
        // Folders with an underscore merge into one library, so `hud/_a/icon.svg` and
        // `hud/_b/icon.svg` would both be the picture `icon`.
        if (const auto [first, added] = pictures.files.emplace(file.substr(0, file.rfind('.')), path); !added) {
            throw Mistake(Location(path), "has the same name as " + first->second);
        }
    };
    for (const std::string& name : listFiles(job.content + kKit)) {
        // All files here belong to the kit, whatever folder beneath it they are in.
        job.problems.attempt([&] { add(kKit, job.content + kKit + "/" + name); });
    }
    for (const std::string& name : listFiles(job.content + "libraries")) {
        job.problems.attempt([&] { add(libraryOfPath(name), job.content + "libraries/" + name); });
    }
}

void LibrarySources::addDocument(LibrarySource& library, const Value& document, Problems& problems) {
    document.allowOnly({"standalone", "pictures", "styles", "layouts", "clips"});
    for (const Value& section : document.items) {
        if (section.key == "standalone") {
            library.standalone = section.asFlag();
            continue;
        }
        for (const Value& member : section.asMap()) {
            // Each member gets an attempt of its own, so that one mistake does not keep the
            // members after it from being read.
            problems.attempt([&] {
                if (section.key == "pictures") {
                    addOnce(_pictureSources[&library].settings, member);
                } else if (section.key == "styles") {
                    addOnce(library.styles, member);
                } else {
                    // Layouts and clips share one map, so a layout and a clip of one library
                    // cannot have the same name.
                    addDefinition(library, member);
                }
            });
        }
    }
}

std::vector<LibrarySources::Candidate> LibrarySources::candidates(const Value& name, const LibrarySource& user) const {
    const auto [libraryName, symbol] = splitSymbolPath(name.asText());
    std::vector<Candidate> places;
    if (libraryName.empty()) {
        // A bare name is sought first in the library whose file it was written in, then in the one
        // being built, then in the kit. These may coincide, which only repeats a search that found
        // nothing.
        places = {{_libraryOfFile.at(*name.where.file), symbol}, {&user, symbol}};
    }
    // A name with a path is sought in that library alone. If there is no such library the list
    // stays empty, and the caller refuses the name.
    if (const auto named = _libraries.find(libraryName.empty() ? kKit : libraryName); named != _libraries.end()) {
        places.push_back({&named->second, symbol});
    }
    return places;
}

LibrarySources::Found LibrarySources::findSymbol(const Value& name, const LibrarySource& user) const {
    // Goes library by library, so a layout in a nearer library hides a picture of the same name in
    // a farther one.
    for (const auto& [library, symbol] : candidates(name, user)) {
        if (const auto picture = library->pictures.find(symbol); picture != library->pictures.end()) {
            return {.picture = &picture->second};
        }
        if (const auto definition = library->definitions.find(symbol); definition != library->definitions.end()) {
            return {.definition = &definition->second};
        }
    }
    name.refuse("no picture, layout or clip is named " + quote(name.text));
}

const Value& LibrarySources::findStyle(const Value& name, const LibrarySource& user) const {
    for (const auto& [library, style] : candidates(name, user)) {
        if (const auto found = library->styles.find(style); found != library->styles.end()) {
            return found->second;
        }
    }
    name.refuse("no style is named " + quote(name.text));
}

}  // namespace pack
