/*
 * Fits text by trial: fitText sets the string, compares the height of its lines with the box, and
 * then steps the font a point at a time, measuring again after each step.
 */
#include "windows/text_fitting.h"

#include <cmath>

namespace game {

namespace {

constexpr int kSmallestFont = 7;
constexpr int kLargestFont = 30;
constexpr int kMostPasses = 100;
/// In lines.
constexpr double kRoomToGrow = 0.6;

float usedHeight(const engine::Label& label) {
    return std::ceil(label.getLineHeight()) * static_cast<float>(label.getStringNumLines());
}

int fontSize(const engine::Label& label) {
    return static_cast<int>(label.getTTFConfig().fontSize);
}

void stepFont(engine::Label& label, int points) {
    label.setFontSize(static_cast<float>(fontSize(label) + points));
}

void grow(engine::Label& label, float height) {
    // Goes one point too far and then steps back, so a font that reaches 31 returns to 30. The
    // pass count bounds the loop.
    for (int pass = 0; pass < kMostPasses; ++pass) {
        if (usedHeight(label) > height || fontSize(label) > kLargestFont) return stepFont(label, -1);
        stepFont(label, 1);
    }
}

void shrink(engine::Label& label, float height) {
    for (int pass = 0; pass < kMostPasses; ++pass) {
        if (usedHeight(label) <= height || fontSize(label) <= kSmallestFont) return;
        stepFont(label, -1);
    }
}

}  // namespace

void fitText(engine::Label& label, const std::string& text) {
    label.setString(text);
    const float boxHeight = label.getDimensions().height;
    const float height = boxHeight > 0 ? boxHeight : label.getLineHeight();
    if (height - usedHeight(label) >= kRoomToGrow * label.getLineHeight()) {
        grow(label, height);
    } else {
        shrink(label, height);
    }
}

}  // namespace game
