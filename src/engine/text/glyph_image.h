// A glyph as white pixels, and the steps that turn it into its outline or its shadow.
#pragma once

#include "engine/render/image.h"

namespace engine {

struct GlyphImage {
    Image image;
    int left = 0;  ///< Pixels from the pen to the image's left edge,
    int top = 0;   ///< and from the baseline up to its top edge.
};

constexpr runtime::Rgba whiteOf(uint8_t coverage) {
    return {coverage, coverage, coverage, coverage};
}

/// `glyph` with the ink of `added`, as far as that lies within its image.
GlyphImage merged(GlyphImage glyph, const GlyphImage& added);
/// With `margin` transparent pixels on every side.
GlyphImage padded(const GlyphImage& glyph, int margin);
/// The ink spreads by `radius` pixels, and the image grows to hold it.
GlyphImage blurred(const GlyphImage& glyph, int radius);

}  // namespace engine
