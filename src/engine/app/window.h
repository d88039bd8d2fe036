// A resizable desktop window with a GL context. The mouse is finger 0.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/app/view.h"

namespace engine {

struct WindowOptions {
    std::string title;
    std::optional<PixelSize> size = {};  ///< In the desktop's units. Without one, upright and as tall as fits.
    std::string iconPath = {};
};

/// Bits per pixel.
struct GlAttributes {
    int red = 8, green = 8, blue = 8, alpha = 0, depth = 0, stencil = 8;
};

/// Null, after one logged line, if there is no display or no OpenGL ES 2.
std::unique_ptr<View> createWindow(const WindowOptions& options, const GlAttributes& attributes);

}  // namespace engine
