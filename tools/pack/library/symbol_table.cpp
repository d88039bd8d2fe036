/*
 * Collects the contents of one library and gives out symbol positions for them. An add call builds
 * a record, interns it in its list, and lets symbolFor() map the type and list position to a
 * symbol. Images and masks also register their picture, and until finish() their texture id is a
 * position in _pictures. finish() works on a copy: it asks its callback where each picture landed
 * and moves every cut there, so only what was added or published before the call is in its result.
 */
#include "pack/library/symbol_table.h"

#include <algorithm>

namespace pack {
namespace {

// Gives the position of the first equal item, or appends the item and gives the new last position.
// With A and B in the list, B gives 1 and C is added as 2. Entries are never removed or reordered
// here, so a position stays valid while the list grows.
template <class T>
uint32_t intern(std::vector<T>& list, const T& item) {
    const auto position = static_cast<uint32_t>(std::find(list.begin(), list.end(), item) - list.begin());
    if (position == list.size()) {
        list.push_back(item);
    }
    return position;
}

/// One transparent point, which belongs to no library.
const Picture& blankPicture() {
    // Static, because _pictures keeps its address: the object must outlive every table, and its
    // one address makes all boxes of a table share one picture number.
    static const Picture blank{.name = "blank", .raster = {{1, 1}, {1, 1}, Bitmap(2, 2), "blank"}};
    return blank;
}

runtime::Rect wholeOf(const Picture& picture) {
    const Bitmap& bitmap = picture.raster.bitmap;
    return {{}, {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)}};
}

// Converts a part from pixels to points by dividing by the density. At density 2, a part of 64 by
// 32 pixels at 10, 20 gets position 5, 10, size 32 by 16 and px2pt 0.5.
template <class Cut>
Cut cutOut(const Picture& picture, uint32_t pictureNumber, const runtime::Rect& part) {
    const float density = picture.textureDensity();
    Cut cut;
    cut.texture_id = pictureNumber;
    cut.texture_pos = {part.origin.x / density, part.origin.y / density};
    cut.size = cut.texture_size = {part.size.width / density, part.size.height / density};
    cut.px2pt = 1 / density;
    return cut;
}

}  // namespace

uint32_t SymbolTable::addImage(const Picture& picture, const runtime::Rect& part) {
    return symbolFor("image", intern(_data.images, cutOut<game::DataImage>(picture, pictureNumber(picture), part)));
}

uint32_t SymbolTable::addBox(runtime::Vec2 size) {
    const Picture& blank = blankPicture();
    auto image = cutOut<game::DataImage>(blank, pictureNumber(blank), wholeOf(blank));
    // Only the displayed size changes. texture_size stays that of the blank picture, so boxes of
    // different sizes differ in this field alone.
    image.size = {size.x, size.y};
    return symbolFor("image", intern(_data.images, image));
}

uint32_t SymbolTable::addMask(const Picture& picture) {
    const auto mask = cutOut<game::DataMask>(picture, pictureNumber(picture), wholeOf(picture));
    return symbolFor("mask", intern(_data.masks, mask));
}

uint32_t SymbolTable::addLabel(const TextStyle& style, runtime::Vec2 size) {
    game::DataFont font;
    font.family = kFontFamily;

    game::DataTextField field;
    field.font_id = intern(_data.fonts, font);
    field.align = style.align;
    field.size = {size.x, size.y};
    field.color = style.color;
    field.font_size = style.fontSize;
    // The game drops an outline that follows a shadow.
    for (const std::optional<game::DataFilter>& filter : {style.outline, style.shadow}) {
        if (filter) {
            field.filters.push_back(intern(_data.filters, *filter));
        }
    }
    return symbolFor("text_field", intern(_data.text_fields, field));
}

uint32_t SymbolTable::addLayout(std::vector<game::DataDisplayObject> objects) {
    game::DataLayout layout;
    layout.objects = std::move(objects);
    return symbolFor("layout", intern(_data.layouts, layout));
}

uint32_t SymbolTable::addClip(const game::DataMovieClip& clip) {
    return symbolFor("movie_clip", intern(_data.movie_clips, clip));
}

void SymbolTable::publish(uint32_t symbol, const std::string& name) {
    // The name goes to a copy at the end of the library, so positions already given out do not
    // shift and one symbol can have several names. The copy is not entered in _symbols, so later
    // adds still give the nameless symbol. A position outside the library makes at() throw.
    game::DataSymbol named = _data.library.at(symbol);
    named.linkid = name;
    _data.library.push_back(std::move(named));
}

game::DataLib SymbolTable::finish(const std::function<Home(const Picture&)>& homeOf) const {
    game::DataLib data = _data;
    const auto bind = [&](auto& cut) {
        // The picture must be looked up before the texture id is overwritten, since the old id is
        // the only link to it. Pictures with the same file then share one texture. At density 2, a
        // spot at x 130 adds 65 to the texture position.
        const Picture& picture = *_pictures[cut.texture_id];
        const Home home = homeOf(picture);
        game::DataTexture texture;
        texture.file = home.file;
        cut.texture_id = intern(data.textures, texture);
        cut.texture_pos.x += static_cast<float>(home.spot.x) / picture.textureDensity();
        cut.texture_pos.y += static_cast<float>(home.spot.y) / picture.textureDensity();
    };
    std::ranges::for_each(data.images, bind);
    std::ranges::for_each(data.masks, bind);
    return data;
}

uint32_t SymbolTable::symbolFor(const std::string& type, uint32_t resource) {
    // The library size is read before the symbol is appended, so it is the position the new symbol
    // will take. For a known pair, emplace() keeps the old position. The type belongs to the key
    // because the lists count separately: image 0 and mask 0 are different resources.
    const auto [known, added] = _symbols.emplace(std::pair(type, resource), _data.library.size());
    if (added) {
        game::DataSymbol& symbol = _data.library.emplace_back();
        symbol.type = type;
        symbol.resource_id = resource;
    }
    return known->second;
}

uint32_t SymbolTable::pictureNumber(const Picture& picture) {
    // Compares addresses, not contents: a picture has to stay in place until finish() has run, and
    // two equal pictures at different addresses count as two.
    return intern(_pictures, &picture);
}

}  // namespace pack
