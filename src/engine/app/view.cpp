/*
 * Fits the scene's shape into the view's pixels, and inverts that placement to find the scene
 * point under a pixel.
 */
#include "engine/app/view.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace engine {

using runtime::Size;
using runtime::Vec2;

void View::waitForEvent(std::chrono::milliseconds limit) {
    std::this_thread::sleep_for(limit);
}

PixelRect View::getViewport(Size visibleSize) const {
    const PixelSize view = getPixelSize();
    const float scale = std::min(view.width / visibleSize.width, view.height / visibleSize.height);
    // The visible height is a whole number of points; what that rounding leaves over is not worth a bar.
    const auto fit = [scale](float points, int available) {
        // At scale 2, 960 points need 1920 pixels: a view 1922 high is filled, while one 1930 high
        // gets bars of 5. The result is at least 1, because toScene() divides by it.
        const int pixels = std::max(1, static_cast<int>(std::lround(points * scale)));
        return available > 0 && available - pixels <= std::ceil(scale) ? available : pixels;
    };
    const int width = fit(visibleSize.width, view.width);
    const int height = fit(visibleSize.height, view.height);
    return {(view.width - width) / 2, (view.height - height) / 2, width, height};
}

Vec2 View::toScene(Vec2 pixel, Size visibleSize) const {
    const PixelRect viewport = getViewport(visibleSize);
    // Pixels count downwards from the top, scene points upwards from the bottom.
    const float fromBottom = getPixelSize().height - pixel.y;
    return {(pixel.x - viewport.x) * visibleSize.width / viewport.width,
            (fromBottom - viewport.y) * visibleSize.height / viewport.height};
}

}  // namespace engine
