#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

#include "runtime/damaged_asset.h"
#include "runtime/files.h"
#include "runtime/platform_log.h"
#include "runtime/singleton.h"

namespace engine {

namespace {

/// From the font package that the game depends on.
constexpr const char* kSystemFontFile = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

/// Holds a C library's pointer, and hands it to `release` in the end.
template <class Pointer, auto release>
using Handle = std::unique_ptr<std::remove_pointer_t<Pointer>, Releaser<release>>;

using OwnedGlyph = Handle<FT_Glyph, FT_Done_Glyph>;

struct LoadedFonts {
    std::unordered_map<std::string, std::shared_ptr<Font>> byPath;
};

/// FreeType's steps replace a glyph when they succeed, and leave it when they fail.
bool replace(OwnedGlyph& glyph, auto step) {
    FT_Glyph raw = glyph.release();
    const FT_Error error = step(&raw);
    glyph.reset(raw);
    return !error;
}

/// Text stands on busy pictures and inside dark outlines, where strokes of a printed page's weight look starved.
FT_Error thicken(FT_Outline& outline, int size) {
    constexpr int kEmsPerAddedWeight = 28;
    const FT_Pos added = size / kEmsPerAddedWeight;
    FT_Outline_Translate(&outline, -added / 2, -added / 2);
    return FT_Outline_Embolden(&outline, added);
}

uint32_t bigEndianAt(std::string_view bytes, size_t offset) {
    uint32_t value = 0;
    for (size_t i = offset; i < offset + 4; ++i) {
        value = value << 8 | (i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0u);
    }
    return value;
}

/// What is wrong with the tables of a font file, or nothing. FreeType reads a damaged table as it stands, and draws
/// nonsense glyphs from it, so the font's own checksums are checked. A file of another kind is left to FreeType.
std::optional<std::string> tableFault(std::string_view bytes) {
    constexpr uint32_t kTrueType = 0x00010000, kAppleTrueType = 0x74727565, kOpenType = 0x4f54544f;
    constexpr size_t kHeaderSize = 12, kRecordSize = 16;
    constexpr uint32_t kHead = 0x68656164;
    constexpr size_t kChecksumAdjustment = 8;  ///< In the 'head' table; the table's checksum counts it as 0.
    if (bytes.size() < kHeaderSize) return std::nullopt;
    const uint32_t version = bigEndianAt(bytes, 0);
    if (version != kTrueType && version != kAppleTrueType && version != kOpenType) return std::nullopt;

    const size_t tables = bigEndianAt(bytes, 4) >> 16;
    if (kHeaderSize + tables * kRecordSize > bytes.size()) return "its table directory is cut off";
    for (size_t record = kHeaderSize; record < kHeaderSize + tables * kRecordSize; record += kRecordSize) {
        const uint32_t tag = bigEndianAt(bytes, record);
        std::string name = "'" + std::string(bytes.substr(record, 4)) + "'";
        std::replace_if(
            name.begin(), name.end(), [](char c) { return c < ' ' || c > '~'; }, '?');
        const uint64_t offset = bigEndianAt(bytes, record + 8);
        const uint64_t length = bigEndianAt(bytes, record + 12);
        if (offset + length > bytes.size()) return "its table " + name + " lies outside the file";

        uint32_t sum = 0;
        for (uint64_t at = offset; at < offset + length; at += 4) {
            // A table ends where its length says; its last word counts as filled up with zeros.
            const uint32_t word = bigEndianAt(bytes.substr(0, offset + length), at);
            if (tag != kHead || at != offset + kChecksumAdjustment) sum += word;
        }
        if (sum != bigEndianAt(bytes, record + 4)) return "the checksum of its table " + name + " is wrong";
    }
    return std::nullopt;
}

OwnedGlyph loadOutline(FT_Face face, uint32_t glyphIndex, int size) {
    constexpr FT_UInt kPointsAsPixels = 72;
    FT_Glyph glyph = nullptr;
    // Light hinting sharpens level edges and moves nothing sideways, so the glyph still fits its unhinted advance.
    const bool failed = FT_Set_Char_Size(face, 0, size, kPointsAsPixels, kPointsAsPixels) ||
                        FT_Load_Glyph(face, glyphIndex, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) ||
                        thicken(face->glyph->outline, size) || FT_Get_Glyph(face->glyph, &glyph);
    return OwnedGlyph(failed ? nullptr : glyph);
}

bool strokeOutline(OwnedGlyph& glyph, int radius) {
    FT_Stroker raw = nullptr;
    if (FT_Stroker_New(glyph->library, &raw)) return false;
    const Handle<FT_Stroker, FT_Stroker_Done> stroker(raw);
    FT_Stroker_Set(raw, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    return replace(glyph, [raw](FT_Glyph* shape) { return FT_Glyph_Stroke(shape, raw, true); });
}

GlyphImage renderOutline(OwnedGlyph glyph, int shift) {
    FT_Vector origin{shift, 0};
    if (!replace(glyph,
                 [&](FT_Glyph* shape) { return FT_Glyph_To_Bitmap(shape, FT_RENDER_MODE_NORMAL, &origin, 1); })) {
        return {};
    }
    const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(glyph.get());
    const FT_Bitmap& bitmap = rendered.bitmap;
    Image image({static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)});
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) image.at(x, y) = whiteOf(bitmap.buffer[y * bitmap.pitch + x]);
    }
    return {std::move(image), rendered.left, rendered.top};
}

}  // namespace

/// FreeType draws the glyphs. HarfBuzz measures them, because FreeType cannot read the kerning of modern fonts.
struct Font::Face {
    float toEms(float units) const { return units / outlines->units_per_EM; }

    std::string bytes;
    Handle<FT_Library, FT_Done_FreeType> library;
    Handle<FT_Face, FT_Done_Face> outlines;
    Handle<hb_font_t*, hb_font_destroy> metrics;
};

Font::Font(std::unique_ptr<Face> face) : _face(std::move(face)) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::get(const std::string& path) {
    auto& font = runtime::Singleton<LoadedFonts>::get().byPath[path];
    if (!font) font = load(path.empty() ? kSystemFontFile : path);
    return font;
}

std::shared_ptr<Font> Font::load(const std::string& path) {
    auto face = std::make_unique<Face>();
    auto read = runtime::readFile(path);
    if (!read) {
        runtime::logError("Cannot read the font %s", path.c_str());
        return nullptr;
    }
    face->bytes = std::move(*read);
    const std::string& bytes = face->bytes;
    if (const auto fault = tableFault(bytes)) runtime::stopOnDamagedAsset(path, *fault);

    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    const bool failed =
        FT_Init_FreeType(&library) || FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                                                         static_cast<FT_Long>(bytes.size()), 0, &outlines);
    face->library.reset(library);
    face->outlines.reset(outlines);
    if (failed || !FT_IS_SCALABLE(outlines) || outlines->units_per_EM == 0) {
        runtime::stopOnDamagedAsset(path, "it is no font with outlines that can be loaded");
    }

    const Handle<hb_blob_t*, hb_blob_destroy> blob(
        hb_blob_create(bytes.data(), static_cast<unsigned>(bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Handle<hb_face_t*, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    face->metrics.reset(hb_font_create(tables.get()));
    return std::shared_ptr<Font>(new Font(std::move(face)));
}

float Font::lineHeight() const {
    return _face->toEms(_face->outlines->height);
}

float Font::baseline() const {
    const FT_FaceRec& face = *_face->outlines;
    const float lineGap = face.height - (face.ascender - face.descender);
    return _face->toEms(lineGap / 2 + face.ascender);
}

Font::Glyph Font::glyphOf(char32_t character) {
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (isNew) {
        glyph.index = FT_Get_Char_Index(_face->outlines.get(), character);
        glyph.advance = _face->toEms(hb_font_get_glyph_h_advance(_face->metrics.get(), glyph.index));
    }
    return glyph;
}

float Font::kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = _kernings.try_emplace(uint64_t{left} << 32 | right);
    if (!isNew) return entry->second;

    const uint32_t pair[] = {left, right};
    const Handle<hb_buffer_t*, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf32(buffer.get(), pair, std::size(pair), 0, std::size(pair));
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_face->metrics.get(), buffer.get(), nullptr, 0);

    // A pair that the font would join or replace is drawn as its two glyphs, unkerned.
    unsigned count = 0;
    const hb_glyph_info_t* shaped = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const Glyph first = glyphOf(left);
    if (count == std::size(pair) && shaped[0].codepoint == first.index) {
        entry->second = _face->toEms(positions[0].x_advance + positions[1].x_offset) - first.advance;
    }
    return entry->second;
}

GlyphImage Font::rasterize(uint32_t glyphIndex, const GlyphStyle& style) {
    const auto load = [&] { return loadOutline(_face->outlines.get(), glyphIndex, style.size); };
    OwnedGlyph body = load();
    if (!body) return {};
    GlyphImage glyph = renderOutline(std::move(body), style.shift);
    if (glyph.image.empty()) return {};

    if (style.outline > 0) {
        OwnedGlyph edge = load();
        if (edge && strokeOutline(edge, style.outline))
            glyph = merged(renderOutline(std::move(edge), style.shift), glyph);
    }
    // The rim keeps the neighbours in an atlas out of a filtered sample.
    return padded(blurred(glyph, style.blur / GlyphStyle::kUnitsPerPixel), 1);
}

}  // namespace engine
