/*
 * Places specimens in rows under one root node, then renders that tree tile by tile and copies the
 * pixels into a single image. arrange works in sheet pixels with y counted downwards, while nodes
 * have y pointing up, hence the negated heights. drawTile undoes the zoom on the root and lets the
 * renderer's frame apply it instead. The vector is const, yet its nodes are scaled, moved and
 * given a parent here.
 */
#include "preview/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "engine/draw_order.h"
#include "engine/text/label.h"

namespace preview {
namespace {

using runtime::Size;
using runtime::Vec2;

constexpr const char* kFont = "assets/assets/system/fonts/Main.ttf";
constexpr float kCaptionFontSize = 12;
constexpr float kCaptionHeight = 18;
constexpr float kGap = 14;

/// In pixels, hanging down from the root's origin. Returns the size taken.
Size arrange(const std::vector<Specimen>& specimens, const SheetOptions& options, engine::Node& root) {
    Size sheet;
    Vec2 corner{kGap, kGap};
    for (const Specimen& specimen : specimens) {
        engine::Label* caption = engine::Label::create({kFont, kCaptionFontSize}, specimen.caption);
        const Size picture = specimen.bounds.size * options.zoom;
        const float width = std::ceil(std::max(picture.width, caption ? caption->getContentSize().width : 0));
        // At width 1400, a corner at 1300 and a picture 90 wide need 1404 and so wrap. The first
        // test keeps a specimen that is too wide for any row from wrapping again at the start of
        // one.
        if (corner.x > kGap && corner.x + width + kGap > options.width) {
            // The height so far already includes the gap under the tallest specimen of the rows
            // above.
            corner = {kGap, sheet.height};
        }
        if (caption) {
            caption->setAnchorPoint({0, 1});
            caption->setPosition({corner.x, -corner.y});
            root.addChild(caption);
        }
        const Vec2 topLeft = Vec2{specimen.bounds.minX(), specimen.bounds.maxY()} * options.zoom;
        specimen.node->setScale(options.zoom);
        // Subtracting the scaled corner of the bounds puts the picture, not the node's origin, at
        // the wanted place. With zoom 2, minX -10, maxY 30 and corner (14, 14), the node goes to
        // (34, -92) and its picture starts at (14, -32).
        specimen.node->setPosition(Vec2{corner.x, -corner.y - kCaptionHeight} - topLeft);
        root.addChild(specimen.node.get());

        corner.x += width + kGap;
        sheet.width = std::max(sheet.width, corner.x);
        sheet.height = std::max(sheet.height, std::ceil(corner.y + kCaptionHeight + picture.height + kGap));
    }
    return sheet;
}

/// The frame is measured in the specimens' points, so that their texts are rasterised as sharp as they are shown.
engine::Image drawTile(engine::Node& root, int left, int top, const SheetOptions& options, engine::Renderer& renderer) {
    // At zoom 2 the frame spans 512 points on 1024 pixels.
    const Size tile = Size{kTileSize.width, kTileSize.height} * (1 / options.zoom);
    root.setScale(1 / options.zoom);
    // The sheet hangs below the root's origin, so that origin is lifted to the top edge of the
    // frame, and by a further `top` pixels for lower tiles.
    root.setPosition(Vec2{static_cast<float>(-left), static_cast<float>(kTileSize.height + top)} / options.zoom);
    renderer.beginFrame({0, 0, kTileSize.width, kTileSize.height}, tile);
    renderer.fillRect({{}, tile}, options.background);
    engine::DrawOrder().draw(root, renderer);
    renderer.endFrame();
    return renderer.readFrame();
}

runtime::Rgba toGrey(runtime::Rgba color) {
    // Thousandths of the brightness that the eye takes from each channel.
    constexpr int kRed = 299, kGreen = 587, kBlue = 114;
    const auto luma =
        static_cast<uint8_t>((kRed * color.r + kGreen * color.g + kBlue * color.b) / (kRed + kGreen + kBlue));
    return {luma, luma, luma, color.a};
}

}  // namespace

engine::Image drawSheet(const std::vector<Specimen>& specimens, const SheetOptions& options,
                        engine::Renderer& renderer) {
    const auto root = engine::makeRef<engine::Node>();
    const Size size = arrange(specimens, options, *root);
    engine::Image sheet({static_cast<int>(size.width), static_cast<int>(size.height)});
    for (int top = 0; top < sheet.height(); top += kTileSize.height) {
        for (int left = 0; left < sheet.width(); left += kTileSize.width) {
            const engine::Image tile = drawTile(*root, left, top, options, renderer);
            // Tiles at the right and bottom edges reach past the sheet. One 1400 pixels wide takes
            // 376 columns from its second tile.
            for (int y = 0; y < std::min(tile.height(), sheet.height() - top); ++y) {
                for (int x = 0; x < std::min(tile.width(), sheet.width() - left); ++x) {
                    sheet.at(left + x, top + y) = options.grey ? toGrey(tile.at(x, y)) : tile.at(x, y);
                }
            }
        }
    }
    return sheet;
}

}  // namespace preview
