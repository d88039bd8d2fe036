/*
 * Builds a small asset library for a test and has the asset manager load it. Adding a picture,
 * text field, layout or clip appends its record to the data and then a symbol that points to it;
 * the symbol's index is what layouts and keyframes refer to. Texture and font files are written at
 * once, but the records only by write or load, which therefore come after the last change.
 */
#include "support/display/library_builder.h"

#include "engine/render/image.h"
#include "runtime/files.h"
#include "support/display/libraries.h"
#include "support/kavrel/record_forms.h"

namespace support {
namespace {

// Pixels to a point, along each side. It has to agree with the @2x in the textures' file names.
constexpr int kDensity = 2;
/// In points, around every picture in its texture.
constexpr int kMargin = 4;
constexpr runtime::Rgba kMarginColor{255, 0, 255};

template <class Picture>
Picture pictureOf(uint32_t texture, game::DataVector size) {
    // Sizes and positions in the record are in points, so the margin is not multiplied by the
    // density here as it is in addTexture.
    Picture picture;
    picture.texture_id = texture;
    picture.size = picture.texture_size = size;
    picture.texture_pos = {kMargin, kMargin};
    return picture;
}

}  // namespace

game::DataObjectTransform placedAt(float x, float y) {
    return {{x, y}, {0, 0}, {1, 1}, 1};
}

game::DataDisplayObject child(std::string_view name, uint32_t symbol, float x, float y) {
    game::DataDisplayObject object;
    object.name = name;
    object.symbol_id = symbol;
    object.transform = placedAt(x, y);
    return object;
}

game::DataKeyframe keyframe(uint32_t timeMs, uint32_t symbol, float x, float y) {
    return {.time_ms = timeMs, .symbol_id = symbol, .transform = placedAt(x, y)};
}

// The folder is kept by reference and must outlive the builder.
LibraryBuilder::LibraryBuilder(const TempFolder& assets, std::string name) : _assets(assets), _name(std::move(name)) {
    runtime::setAssetRoot(assets.path());
}

uint32_t LibraryBuilder::addImage(const std::string& linkid, runtime::Rgba color, game::DataVector size) {
    data.images.push_back(pictureOf<game::DataImage>(addTexture(color, size), size));
    return addSymbol("image", data.images.size() - 1, linkid);
}

uint32_t LibraryBuilder::addMask(game::DataVector size) {
    data.masks.push_back(pictureOf<game::DataMask>(addTexture({}, size), size));
    return addSymbol("mask", data.masks.size() - 1, "");
}

uint32_t LibraryBuilder::addTextField(const std::string& linkid, game::DataVector size) {
    // The font is added once, with the first text field. If the test has put a font into the data
    // itself, this one is left out.
    if (data.fonts.empty()) {
        data.fonts.emplace_back().family = "Test";
        _assets.write("assets/assets/system/fonts/Test.ttf", runtime::readFile(VOSKARIN_FONT).value());
    }
    game::DataTextField& field = data.text_fields.emplace_back();
    field.align = "left";
    field.size = size;
    field.color = "#ffffff";
    field.font_size = 20;
    return addSymbol("text_field", data.text_fields.size() - 1, linkid);
}

uint32_t LibraryBuilder::addLayout(const std::string& linkid, std::vector<game::DataDisplayObject> children) {
    data.layouts.emplace_back().objects = std::move(children);
    return addSymbol("layout", data.layouts.size() - 1, linkid);
}

uint32_t LibraryBuilder::addClip(const std::string& linkid, uint32_t lengthMs,
                                 std::vector<std::vector<game::DataKeyframe>> layers) {
    game::DataMovieClip& clip = data.movie_clips.emplace_back();
    clip.total_length_ms = lengthMs;
    for (const auto& layer : layers) {
        // The count doubles as the number of the layer being filled, so it is raised only after
        // that layer's keyframes. An empty layer still takes a number.
        for (const game::DataKeyframe& frame : layer) clip.keyframes.emplace_back(frame).layer = clip.layers_count;
        ++clip.layers_count;
    }
    return addSymbol("movie_clip", data.movie_clips.size() - 1, linkid);
}

// The resource counts within the list of its type, the returned index over all symbols: after an
// image, a mask and a second image, that second image has resource 1 and symbol 2.
uint32_t LibraryBuilder::addSymbol(const std::string& type, size_t resource, const std::string& linkid) {
    game::DataSymbol& symbol = data.library.emplace_back();
    symbol.type = type;
    symbol.resource_id = static_cast<uint32_t>(resource);
    symbol.linkid = linkid;
    return static_cast<uint32_t>(data.library.size() - 1);
}

uint32_t LibraryBuilder::addTexture(runtime::Rgba color, game::DataVector size) {
    // For 10 x 5 points the margin is 8, the right edge 28 and the bottom 18, in an image of 36 x
    // 26 pixels. Fractions of a point are cut off.
    const int margin = kMargin * kDensity;
    const int right = margin + static_cast<int>(size.x) * kDensity;
    const int bottom = margin + static_cast<int>(size.y) * kDensity;
    engine::Image image({right + margin, bottom + margin}, kMarginColor);
    for (int y = margin; y < bottom; ++y) {
        for (int x = margin; x < right; ++x) image.at(x, y) = color;
    }

    const auto index = static_cast<uint32_t>(data.textures.size());
    const std::string& file = data.textures.emplace_back().file = std::to_string(index) + "@2x.png";
    // Writing an empty file first gives the path to save to; the picture then takes its place.
    EXPECT_TRUE(image.savePng(_assets.write(pathOf(file), "")));
    return index;
}

std::string LibraryBuilder::pathOf(const std::string& file) const {
    return "assets/assets/" + _name + ".lib/" + file;
}

void LibraryBuilder::write() const {
    _assets.write(pathOf("data.js.lib"), toMsgpack(data));
}

void LibraryBuilder::load() const {
    write();
    loadLibraries({_name});
}

}  // namespace support
