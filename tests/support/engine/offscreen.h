// A renderer on SDL's offscreen driver, for tests that look at real pixels. One at a time; Image::savePng keeps a
// frame.
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <ostream>

#include "engine/app/view.h"
#include "engine/draw_order.h"

namespace runtime {
void PrintTo(const Rgba& color, std::ostream* out);
}

namespace support {

class Offscreen {
public:
    /// Throws if there is no GL to be had.
    explicit Offscreen(engine::PixelSize size = {640, 960});

    engine::Renderer& renderer() { return *_view->getRenderer(); }

    /// Draws a tree, in a scene or not, with `designSize` points on the screen; by default a point is a pixel.
    engine::Image render(engine::Node& root, std::optional<runtime::Size> designSize = {});
    /// The same without reading the pixels back.
    void draw(engine::Node& root, std::optional<runtime::Size> designSize = {});

    /// Draws what the director shows, with bars if its shape is not the screen's; they are left out of the image.
    engine::Image renderRunningScene();
    /// The same without reading the pixels back.
    void drawRunningScene();

private:
    engine::PixelSize _size;
    std::unique_ptr<engine::View> _view;
    engine::DrawOrder _drawOrder;
};

/// Matches a pixel whose red, green and blue each lie within `tolerance` of the colour's.
testing::Matcher<runtime::Rgba> isNear(runtime::Rgba color, int tolerance = 2);

}  // namespace support
