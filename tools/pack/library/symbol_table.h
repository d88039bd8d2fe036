// The data file of one library while it is being filled. Equal things are stored once.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "pack/library/text_style.h"
#include "pack/pictures/atlas.h"
#include "records/assets/library.h"

namespace pack {

/// The family of the one font that all labels use.
constexpr const char* kFontFamily = "Main";

/// Each `add...` gives the position of a nameless symbol.
class SymbolTable {
public:
    /// Where a picture's pixels ended up.
    struct Home {
        std::string file;  ///< From this library's folder.
        Page::Spot spot;
    };

    /// `part` is in the picture's pixels, from its top left.
    uint32_t addImage(const Picture& picture, const runtime::Rect& part);
    /// A sprite that measures `size` and shows nothing.
    uint32_t addBox(runtime::Vec2 size);
    uint32_t addMask(const Picture& picture);
    uint32_t addLabel(const TextStyle& style, runtime::Vec2 size);
    uint32_t addLayout(std::vector<game::DataDisplayObject> objects);
    uint32_t addClip(const game::DataMovieClip& clip);
    /// Lets the game find a symbol.
    void publish(uint32_t symbol, const std::string& name);

    /// Those that the symbols show, in the order of their first use.
    const std::vector<const Picture*>& pictures() const { return _pictures; }
    game::DataLib finish(const std::function<Home(const Picture&)>& homeOf) const;

private:
    uint32_t symbolFor(const std::string& type, uint32_t resource);
    uint32_t pictureNumber(const Picture& picture);

    /// Until finish(), a texture id is a position in _pictures, and a texture position lies within that picture.
    game::DataLib _data;
    std::vector<const Picture*> _pictures;
    std::map<std::pair<std::string, uint32_t>, uint32_t> _symbols;
};

}  // namespace pack
