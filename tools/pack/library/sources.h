// What the folders of all libraries define, and how a name written in one of them is looked up.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/job.h"
#include "pack/pictures/picture.h"

namespace pack {

/// A layout, a clip, or a template of either.
struct Definition {
    bool isTemplate() const { return body.find("params") != nullptr; }

    Value body;
};

struct LibrarySource {
    /// True for what the packed library has under this name.
    bool hasSymbol(const std::string& symbol) const;

    std::string name;
    bool standalone = false;
    std::map<std::string, Picture> pictures;
    std::map<std::string, Definition> definitions;
    std::map<std::string, Value> styles;
};

class LibrarySources {
public:
    /// One of the two is set.
    struct Found {
        const Picture* picture = nullptr;
        const Definition* definition = nullptr;
    };

    /// Reads the libraries and the kit, and rasterises their pictures.
    explicit LibrarySources(Job& job);

    const std::map<std::string, LibrarySource>& all() const { return _libraries; }
    /// `user` is the library being built: a kit template may be handed the name of one of its symbols.
    Found findSymbol(const Value& name, const LibrarySource& user) const;
    const Value& findStyle(const Value& name, const LibrarySource& user) const;

private:
    struct Candidate {
        const LibrarySource* library;
        std::string name;
    };

    /// The SVG files and the `pictures` sections of a library, before variants are made of them.
    struct PictureSources {
        std::map<std::string, std::string> files;
        std::map<std::string, Value> settings;
    };

    void findFiles(Job& job, std::vector<std::string>& documents);
    void addDocument(LibrarySource& library, const Value& document, Problems& problems);
    void makePictures(Job& job);
    Picture describePicture(const LibrarySource& library, const std::string& name, int depth) const;
    Picture describeVariantSource(const Value& from, const LibrarySource& library, int depth) const;
    /// Where a name may be defined, nearest first.
    std::vector<Candidate> candidates(const Value& name, const LibrarySource& user) const;

    std::map<std::string, LibrarySource> _libraries;
    std::map<std::string, LibrarySource*> _libraryOfFile;
    std::map<const LibrarySource*, PictureSources> _pictureSources;
};

/// Splits "hud/hud/AskWindow" into the library and the symbol; the library is empty for a bare name.
std::pair<std::string, std::string> splitSymbolPath(const std::string& path);

}  // namespace pack
