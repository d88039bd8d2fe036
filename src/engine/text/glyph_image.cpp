/*
 * Combines and softens glyph pictures, using alpha alone as the coverage. Pictures are lined up by
 * their offsets from the pen, and whatever is read outside an image counts as transparent. Padding
 * is a merge into a larger blank image, and blurring pads first so that the spread ink has room.
 */
#include "engine/text/glyph_image.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {

int coverageAt(const Image& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() ? image.at(x, y).a : 0;
}

/// A tent filter along the direction (stepX, stepY).
Image smeared(const Image& image, int radius, int stepX, int stepY) {
    // The weights rise to radius + 1 and fall again, so they add up to its square: 1 + 2 + 3 + 2 +
    // 1 = 9 for a radius of 2.
    const int totalWeight = (radius + 1) * (radius + 1);
    Image result(image.size());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            int sum = 0;
            for (int i = -radius; i <= radius; ++i) {
                sum += (radius + 1 - std::abs(i)) * coverageAt(image, x + i * stepX, y + i * stepY);
            }
            result.at(x, y) = whiteOf(static_cast<uint8_t>(sum / totalWeight));
        }
    }
    return result;
}

}  // namespace

GlyphImage merged(GlyphImage glyph, const GlyphImage& added) {
    for (int y = 0; y < glyph.image.height(); ++y) {
        for (int x = 0; x < glyph.image.width(); ++x) {
            // Added, not the larger taken: two shapes that meet inside a pixel leave no seam.
            const int sum = glyph.image.at(x, y).a +
                            coverageAt(added.image, x + glyph.left - added.left, y - glyph.top + added.top);
            glyph.image.at(x, y) = whiteOf(static_cast<uint8_t>(std::min(sum, 255)));
        }
    }
    return glyph;
}

GlyphImage padded(const GlyphImage& glyph, int margin) {
    const PixelSize size{glyph.image.width() + 2 * margin, glyph.image.height() + 2 * margin};
    return merged({Image(size), glyph.left - margin, glyph.top + margin}, glyph);
}

GlyphImage blurred(const GlyphImage& glyph, int radius) {
    if (radius <= 0) return glyph;
    GlyphImage result = padded(glyph, radius);
    // A pass along the rows and one along the columns make a two-dimensional blur with far fewer
    // reads than a square window.
    result.image = smeared(smeared(result.image, radius, 1, 0), radius, 0, 1);
    return result;
}

}  // namespace engine
