/*
 * Sizes, places and draws a rounded thumb from what the list reports through track. Each report
 * lays the thumb out again, but only a changed offset restarts the rest timer, which update
 * advances and draw turns into a fade. Content that fits the list leaves the thumb with no size,
 * and draw then skips it.
 */
#include "engine/widgets/scroll_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr Rgb kColor{74, 58, 96};
constexpr uint8_t kOpacity = 140;
constexpr int kRadius = 4;
// Keeps the thumb visible for very long content, where its proportional length would shrink
// towards nothing.
constexpr float kShortestThumb = 32;
constexpr float kSecondsUntilHidden = 0.8f;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

ScrollBar::ScrollBar() {
    setColor(kColor);
    setOpacity(kOpacity);
}

void ScrollBar::setPositionFromCorner(Vec2 margin) {
    _margin = margin;
    layOut();
}

void ScrollBar::track(Size listSize, float contentHeight, float scrolled) {
    _listSize = listSize;
    _contentHeight = contentHeight;
    if (std::exchange(_scrolled, scrolled) != scrolled) _secondsAtRest = 0;
    layOut();
}

void ScrollBar::layOut() {
    const float hidden = _contentHeight - _listSize.height;
    // Past this check the content is taller than the list, so neither division below is by zero.
    if (hidden <= 0) {
        setContentSize({});
        return;
    }
    const float room = _listSize.height - 2 * _margin.y;
    // A list 400 high with content of 1600 and margins of 8 has 384 of room and a thumb of 96.
    const float length = std::max(room * _listSize.height / _contentHeight, kShortestThumb);
    setContentSize({2 * kRadius, length});
    // Counted from the bottom: an offset of 0 puts the thumb at the upper end of its room, and a
    // fully scrolled list puts it at the lower margin.
    setPosition(_listSize.width - _margin.x - 2 * kRadius, _margin.y + (room - length) * (1 - _scrolled / hidden));
}

void ScrollBar::draw(Renderer& renderer, const Affine& toWorld) {
    const Size size = getContentSize();
    Rgba tint = getDisplayedTint();
    if (_hidesItself) {
        // Full strength until 0.5 seconds at rest, half at 0.65, gone at 0.8. The clamp also keeps
        // the product within a byte.
        tint.a =
            static_cast<uint8_t>(tint.a * std::clamp((kSecondsUntilHidden - _secondsAtRest) / kFadeSeconds, 0.f, 1.f));
    }
    if (size.height == 0 || tint.a == 0) return;

    renderer.fillRect({{0, kRadius}, {size.width, size.height - 2 * kRadius}}, tint, toWorld);
    // The round ends are stacked from slices a point high.
    for (int slice = 0; slice < kRadius; ++slice) {
        const float fromEnd = static_cast<float>(slice);
        const float fromCentre = kRadius - fromEnd - 0.5f;
        // Half the circle's width at the middle of the slice: about 1.94 for the outermost and
        // 3.97 for the innermost.
        const float half = std::sqrt(kRadius * kRadius - fromCentre * fromCentre);
        for (const float y : {fromEnd, size.height - fromEnd - 1}) {
            renderer.fillRect({{kRadius - half, y}, {2 * half, 1}}, tint, toWorld);
        }
    }
}

}  // namespace engine
