// A TrueType font: its metrics, which hold for every size, and its glyphs as pictures. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/text/glyph_image.h"

namespace engine {

/// How a glyph is turned into pixels. Lengths are in 64ths of a pixel.
struct GlyphStyle {
    static constexpr int kUnitsPerPixel = 64;

    int size = 0;     ///< Of the em.
    int outline = 0;  ///< By which the shape grows on every side.
    int blur = 0;
    int shift = 0;  ///< Of the pen to the right, within its pixel.

    bool operator==(const GlyphStyle&) const = default;
};

/// Lengths are in ems.
class Font {
public:
    struct Glyph {
        uint32_t index = 0;
        float advance = 0;
    };

    /// Each file is loaded once; the empty path is the system's font. Null, with a logged error, for a missing file; a
    /// damaged one stops the game.
    static std::shared_ptr<Font> get(const std::string& path);
    ~Font();

    float lineHeight() const;
    /// From the top of a line down to its baseline.
    float baseline() const;

    /// The font's "missing" glyph for a character that it does not have.
    Glyph glyphOf(char32_t character);
    /// What to add to the advance of `left` when `right` follows it.
    float kerning(char32_t left, char32_t right);

    /// With a transparent rim; empty for a glyph without ink.
    GlyphImage rasterize(uint32_t glyphIndex, const GlyphStyle& style);

private:
    struct Face;

    explicit Font(std::unique_ptr<Face> face);
    static std::shared_ptr<Font> load(const std::string& path);

    std::unique_ptr<Face> _face;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::unordered_map<uint64_t, float> _kernings;
};

}  // namespace engine
