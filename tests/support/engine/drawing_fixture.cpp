/*
 * Puts single-coloured sprites on the test's screen and finds where a colour ended up in the last
 * frame.
 */
#include "support/engine/drawing_fixture.h"

#include <optional>

namespace support {

engine::Sprite* DrawingFixture::addSprite(runtime::Rgba color) {
    auto* sprite = engine::make<engine::Sprite>(std::make_shared<engine::Texture>(engine::Image({100, 100}, color)));
    sprite->setPosition(50, 50);
    root->addChild(sprite);
    return sprite;
}

runtime::Rect DrawingFixture::boundsOf(runtime::Rgba color) const {
    constexpr int kTolerance = 60;  // Enough for a thin stroke that covers no pixel entirely.
    const auto matches = isNear(color, kTolerance);
    std::optional<runtime::Rect> bounds;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const runtime::Rect pixel{{static_cast<float>(x), static_cast<float>(y)}, {1, 1}};
            // The first match starts the bounds, so the origin is not drawn in. Matches at (10,
            // 20) and (12, 20) give a rectangle at (10, 20) of 3 x 1.
            if (matches.Matches(at(x, y))) bounds = pixel.united(bounds.value_or(pixel));
        }
    }
    return bounds.value_or(runtime::Rect{});
}

}  // namespace support
