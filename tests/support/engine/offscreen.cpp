/*
 * Draws a node tree or the director's running scene into an offscreen window, and reads the pixels
 * back where an image is wanted. Reading comes after endFrame, when the frame is complete. Colours
 * get a readable form and a tolerant matcher for test messages.
 */
#include "support/engine/offscreen.h"

#include <SDL_hints.h>

#include <stdexcept>

#include "engine/app/window.h"
#include "engine/director.h"

// The plus signs promote the channels to integers, as a stream would print bytes as characters.
void runtime::PrintTo(const Rgba& color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

namespace support {

namespace {

MATCHER_P2(IsNear, color, tolerance, "is near " + testing::PrintToString(color)) {
    // The worst channel decides: with a tolerance of 2, a red of 253 matches 255 and one of 252
    // does not.
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b)}) <= tolerance;
}

}  // namespace

Offscreen::Offscreen(engine::PixelSize size) : _size(size) {
    // This priority beats an SDL_VIDEODRIVER from the environment. The hint is reset before the
    // view is checked, so later windows get their usual driver even if this one could not be made.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    _view = engine::createWindow({"Offscreen", size}, {});
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!_view) throw std::runtime_error("SDL's offscreen driver gives no OpenGL ES 2 here");
}

void Offscreen::draw(engine::Node& root, std::optional<runtime::Size> designSize) {
    const runtime::Size pixels{static_cast<float>(_size.width), static_cast<float>(_size.height)};
    renderer().beginFrame({0, 0, _size.width, _size.height}, designSize.value_or(pixels));
    _drawOrder.draw(root, renderer());
    renderer().endFrame();
}

engine::Image Offscreen::render(engine::Node& root, std::optional<runtime::Size> designSize) {
    draw(root, designSize);
    return renderer().readFrame();
}

void Offscreen::drawRunningScene() {
    engine::Director& director = engine::Director::getInstance();
    renderer().beginFrame(_view->getViewport(director.getVisibleSize()), director.getVisibleSize());
    director.draw(renderer());
    renderer().endFrame();
}

engine::Image Offscreen::renderRunningScene() {
    drawRunningScene();
    return renderer().readFrame();
}

testing::Matcher<runtime::Rgba> isNear(runtime::Rgba color, int tolerance) {
    return IsNear(color, tolerance);
}

}  // namespace support
