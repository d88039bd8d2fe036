// A screen of 100 x 100 points and pixels, and a tree to draw on it.
#pragma once

#include "engine/render/sprite.h"
#include "support/engine/offscreen.h"

namespace support {

namespace colors {
inline constexpr runtime::Rgba kBlack{0, 0, 0}, kWhite{255, 255, 255};
inline constexpr runtime::Rgba kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};
}  // namespace colors

class DrawingFixture : public testing::Test {
protected:
    /// A sprite of one colour, with a texture of its own, that covers the screen.
    engine::Sprite* addSprite(runtime::Rgba color);

    void render() { frame = screen.render(*root); }
    /// The last frame's pixel, counted from the lower left like points.
    runtime::Rgba at(int x, int y) const { return frame.at(x, frame.height() - 1 - y); }
    /// Around the last frame's pixels of that colour; the empty rectangle if there are none.
    runtime::Rect boundsOf(runtime::Rgba color) const;

    Offscreen screen{{100, 100}};
    engine::RefPtr<engine::Node> root = engine::makeRef<engine::Node>();
    engine::Image frame;
};

}  // namespace support
