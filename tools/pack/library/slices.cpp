/*
 * Shows a picture at a wanted size, either stretched or cropped. `stretchPicture` cuts each axis
 * into bands by itself and makes one sprite of each crossing of a row and a column, so that
 * margins keep their size while the middle gives way. `cropPicture` needs a single sprite. Both
 * enter the part of the picture they use in the symbol table and return shapes placed around the
 * anchor.
 */
#include "pack/library/slices.h"

#include <algorithm>

namespace pack {
namespace {

/// A stretch of one axis: the pixels it takes and the points it covers.
struct Band {
    float firstPixel;
    float pixels;
    float start;
    float length;
};

/// One axis of a picture. The margins are shares of its whole length.
std::vector<Band> cutAxis(int wholePixels, float ownLength, float length, float firstMargin, float lastMargin) {
    const auto pixels = static_cast<float>(wholePixels);
    if (length == ownLength || firstMargin + lastMargin == 0) {
        return {{0, pixels, 0, length}};
    }
    // Margins that do not fit shrink together, and the middle goes.
    const float marginScale = std::min(ownLength, length / (firstMargin + lastMargin));
    const float first = firstMargin * marginScale;
    const float last = lastMargin * marginScale;
    std::vector<Band> bands = {
        {0, firstMargin * pixels, 0, first},
        {firstMargin * pixels, (1 - firstMargin - lastMargin) * pixels, first, length - first - last},
        {(1 - lastMargin) * pixels, lastMargin * pixels, length - last, last}};
    constexpr float kInvisible = 0.001f;
    // Besides the vanished middle this drops a margin of 0, which has no pixels either and would
    // make the caller divide by 0.
    std::erase_if(bands, [](const Band& band) { return band.length < kInvisible; });
    return bands;
}

}  // namespace

std::vector<Shape> stretchPicture(const Picture& picture, runtime::Vec2 size, runtime::Vec2 anchor,
                                  SymbolTable& table) {
    const Raster& raster = picture.raster;
    const Insets insets = picture.slices.value_or(Insets{});
    const runtime::Vec2 drawn = raster.drawnSize;
    // Insets are measured on the drawn size. As shares of it they apply to both the bitmap's
    // pixels and the picture's own size.
    const auto columns =
        cutAxis(raster.bitmap.width, raster.size.x, size.x, insets.left / drawn.x, insets.right / drawn.x);
    const auto rows =
        cutAxis(raster.bitmap.height, raster.size.y, size.y, insets.top / drawn.y, insets.bottom / drawn.y);

    std::vector<Shape> shapes;
    for (const Band& row : rows) {
        for (const Band& column : columns) {
            shapes.push_back(
                {table.addImage(picture, {{column.firstPixel, row.firstPixel}, {column.pixels, row.pixels}}),
                 cornerOffset(size, anchor) + runtime::Vec2{column.start, row.start},
                 runtime::Vec2{column.length / column.pixels, row.length / row.pixels} * picture.textureDensity()});
        }
    }
    return shapes;
}

Shape cropPicture(const Picture& picture, runtime::Vec2 size, runtime::Vec2 anchor, SymbolTable& table) {
    const Raster& raster = picture.raster;
    // One factor taken from the width serves both axes, so the crop is not distorted.
    const float pixelsPerPoint = static_cast<float>(raster.bitmap.width) / raster.size.x;
    const runtime::Vec2 pixels = size * pixelsPerPoint;
    // Half of what is cut away lies before the crop. For 200 pixels over 100 points and a size of
    // 60, the crop starts at pixel 40 and takes 120.
    return {table.addImage(picture, {(raster.size - size) * (pixelsPerPoint / 2), {pixels.x, pixels.y}}),
            cornerOffset(size, anchor), runtime::Vec2{1, 1} * (picture.textureDensity() / pixelsPerPoint)};
}

}  // namespace pack
