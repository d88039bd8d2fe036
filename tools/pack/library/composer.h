// Makes the symbols of one library from the pictures, layouts and clips that its authors wrote.
#pragma once

#include <string>
#include <vector>

#include "pack/library/placement.h"
#include "pack/library/sources.h"
#include "pack/library/symbol_table.h"
#include "pack/library/timeline.h"

namespace pack {

class Composer {
public:
    Composer(const LibrarySources& sources, const LibrarySource& library, SymbolTable& table)
        : _sources(sources), _library(library), _table(table) {}

    void publishAll(Problems& problems);

private:
    using Objects = std::vector<game::DataDisplayObject>;
    using Layer = std::vector<game::DataKeyframe>;

    /// Counts how deep definitions are nested, to catch one that contains itself.
    class Descent {
    public:
        Descent(int& depth, const Value& node);
        Descent(const Descent&) = delete;
        Descent& operator=(const Descent&) = delete;
        ~Descent() { --_depth; }

    private:
        int& _depth;
    };

    /// The name that a node is found by; empty if it has none.
    static std::string nameOf(const Value& node);

    // Layouts
    uint32_t composeBody(const Value& body);
    Objects composeChildren(const Value& list);
    void addInlined(const Value& node, Objects& objects);
    /// With `asEntity` a picture or a box gets a node around it whose origin is its anchor.
    Shape composeNode(const Value& node, bool asEntity);
    Shape composePicture(const Picture& picture, const Value& node, bool asEntity);
    Shape composeLabel(const Value& node);
    Shape composeMask(const Value& node);
    Shape joinSprites(const std::vector<Shape>& sprites, const Value& node, bool asEntity);
    uint32_t group(const std::vector<Shape>& shapes);

    // Clips
    uint32_t composeClip(const Value& body);
    Layer composeLayer(Value node);
    Layer composeFrames(const Value& frames, double frameTime);
    std::optional<Shape> composeLayerShape(const Value& node);

    const LibrarySources& _sources;
    const LibrarySource& _library;
    SymbolTable& _table;
    int _depth = 0;
};

}  // namespace pack
