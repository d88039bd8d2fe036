/*
 * Measures text in ems and turns it into glyph quads only when it is drawn. A new string or font
 * file rebuilds the layout, from which line breaks and size follow on demand. Drawing compares the
 * present looks, font size, box, density and GL session with those last typeset, and rebuilds the
 * glyph runs if they differ or the layout is new. The runs are kept in pixels and mapped back to
 * points, with the shadow lowest and the text on top.
 */
#include "engine/text/label.h"

#include <algorithm>

#include "engine/render/renderer.h"

namespace engine {

namespace {

/// A label that is enlarged more than this is rasterised twice as fine.
constexpr float kLargestStretch = 1.3f;
/// Small text is spaced evenly only if its glyphs may also stand halfway between two pixels.
constexpr int kLargestHalfPixelSize = 40 * GlyphStyle::kUnitsPerPixel;

/// In steps of a quarter pixel, so that near sizes share their glyphs; and never beyond what an atlas could hold.
int toGlyphUnits(float pixels) {
    constexpr int kStepsPerPixel = 4;
    constexpr float kMostPixels = 512;
    // For example, 10.3 pixels become 41 quarter steps, which are 656 units or 10.25 pixels. Zero
    // and negative lengths give 0.
    const float steps = pixels > 0 ? std::min(pixels, kMostPixels) * kStepsPerPixel : 0;
    return static_cast<int>(std::lround(steps)) * (GlyphStyle::kUnitsPerPixel / kStepsPerPixel);
}

/// The part of the spare room that comes before the text.
template <class Alignment>
float leadingShare(Alignment alignment) {
    // Relies on the order of the enumerators: left or top gives 0, the centre 0.5, right or bottom
    // 1.
    return static_cast<int>(alignment) * 0.5f;
}

bool onlyShifts(const Affine& map) {
    constexpr float kTolerance = 1e-4f;
    return std::abs(map.a - 1) + std::abs(map.b) + std::abs(map.c) + std::abs(map.d - 1) < kTolerance;
}

}  // namespace

Label::Label(const TTFConfig& config, std::shared_ptr<Font> font) : _config(config), _font(std::move(font)) {
    setAnchorPoint({0.5f, 0.5f});
}

Label* Label::create(const TTFConfig& config, std::string text, Size dimensions) {
    auto font = Font::get(config.fontFilePath);
    if (!font) return nullptr;
    Label* label = autorelease(RefPtr<Label>::adopt(new Label(config, std::move(font))));
    label->setString(std::move(text));
    label->setDimensions(dimensions);
    return label;
}

void Label::setString(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    measureText();
}

bool Label::setTTFConfig(const TTFConfig& config) {
    if (config.fontFilePath != _config.fontFilePath) {
        auto font = Font::get(config.fontFilePath);
        // The font is fetched before any member changes, so a failure leaves the label as it was.
        // A new size alone needs no measuring, since the layout is in ems.
        if (!font) return false;
        _font = std::move(font);
        measureText();
    }
    _config = config;
    return true;
}

void Label::disableEffects() {
    _looks.outline.reset();
    _looks.shadow.reset();
}

void Label::measureText() {
    _layout = TextLayout(*_font, _text);
    // A setting records neither text nor font, so without this reset the next draw would keep the
    // old glyphs.
    _typesetFor.reset();
}

const std::vector<TextLayout::Line>& Label::lines() const {
    // The layout wraps in ems: a box 200 points wide at size 20 gives 10. The check also avoids a
    // division by zero.
    return _layout.lines(_config.fontSize > 0 ? _dimensions.width / _config.fontSize : 0);
}

Size Label::getContentSize() const {
    Size size = _dimensions;
    if (size.width <= 0) {
        size.width = 0;
        for (const auto& line : lines()) size.width = std::max(size.width, line.width * _config.fontSize);
    }
    if (size.height <= 0) size.height = getLineHeight() * getStringNumLines();
    return size;
}

void Label::draw(Renderer& renderer, const Affine& toWorld) {
    if (getDisplayedOpacity() == 0 || _text.empty() || _config.fontSize <= 0) return;

    // The length of the transformed x axis is the horizontal scale, whichever way the label is
    // turned.
    const bool enlarged = Vec2{toWorld.a, toWorld.b}.length() > kLargestStretch;
    const float density = renderer.pixelsPerPoint() * (enlarged ? 2 : 1);
    const Setting setting{_looks, _config.fontSize, _dimensions, density, GlSession::current()};
    if (setting != _typesetFor) typeset(setting);

    Affine pixelsToWorld = toWorld * Affine{1 / density, 0, 0, 1 / density};
    // Whole-pixel corners keep the glyph pixels on the screen's pixels. A scaled or turned label
    // would not line up anyway, so it moves freely.
    if (onlyShifts(toWorld)) {
        const Vec2 corner = renderer.snapToPixel({toWorld.tx, toWorld.ty});
        pixelsToWorld.tx = corner.x;
        pixelsToWorld.ty = corner.y;
    }
    if (_looks.shadow) drawRun(renderer, pixelsToWorld, _shadowRun, _looks.shadow->color);
    if (_looks.outline) drawRun(renderer, pixelsToWorld, _outlineRun, _looks.outline->color);
    drawRun(renderer, pixelsToWorld, _textRun, _textColor);
}

void Label::typeset(const Setting& setting) {
    _typesetFor = setting;
    const float density = setting.pixelsPerPoint;
    GlyphStyle style{.size = toGlyphUnits(_config.fontSize * density)};
    typesetRun(_textRun, style, {}, density);
    if (_looks.outline) {
        // The style is carried on, so the shadow below is made from the outlined shape.
        style.outline = toGlyphUnits(_looks.outline->width * density);
        typesetRun(_outlineRun, style, {}, density);
    }
    if (_looks.shadow) {
        style.blur = toGlyphUnits(std::min(_looks.shadow->blurRadius, _config.fontSize) * density);
        typesetRun(_shadowRun, style, _looks.shadow->offset, density);
    }
}

void Label::typesetRun(GlyphRun& run, GlyphStyle style, Vec2 offset, float pixelsPerPoint) const {
    run.clear();
    const Size box = getContentSize();
    const float em = _config.fontSize;
    const float penSteps = style.size <= kLargestHalfPixelSize ? 2 : 1;
    // Whole pixels, so that the shadow's glyphs keep the same position within a pixel as the
    // text's.
    const Vec2 shift{std::round(offset.x * pixelsPerPoint), std::round(offset.y * pixelsPerPoint)};
    const float spareHeight = box.height - getLineHeight() * getStringNumLines();
    // The y axis points up, so the first baseline is found from the box's top. Spare height is
    // negative for text that is too tall; centred text then sticks out equally above and below.
    float baseline = box.height - spareHeight * leadingShare(_looks.vertical) - _font->baseline() * em;

    const auto& characters = _layout.characters();
    for (const TextLayout::Line& line : lines()) {
        const float left = (box.width - line.width * em) * leadingShare(_looks.horizontal);
        for (size_t i = line.begin; i < line.end; ++i) {
            const float exactPen = (left + (characters[i].pen - characters[line.begin].pen) * em) * pixelsPerPoint;
            // With half-pixel steps a pen at 10.3 goes to 10.5: the glyph is rasterised with a
            // shift of 32 units and placed at pixel 10.
            const float pen = std::round(exactPen * penSteps) / penSteps;
            style.shift = static_cast<int>((pen - std::floor(pen)) * GlyphStyle::kUnitsPerPixel);
            AtlasGlyph glyph = GlyphAtlas::getInstance().get(_font, characters[i].glyph.index, style);
            glyph.area.origin += shift + Vec2{std::floor(pen), std::round(baseline * pixelsPerPoint)};
            // Glyphs without ink, such as spaces, need no quad; the next pen comes from the layout
            // and is unaffected.
            if (glyph.page) run.push_back(std::move(glyph));
        }
        baseline -= getLineHeight();
    }
}

void Label::drawRun(Renderer& renderer, const Affine& pixelsToWorld, const GlyphRun& run, Rgba color) const {
    // The tint is applied at each draw, so a fade does not typeset the text again.
    const Rgba shown = vertexColor(tinted(color, getDisplayedTint()));
    for (const AtlasGlyph& glyph : run) {
        renderer.drawQuad({glyph.page.get()}, Quad::of(glyph.area, pixelsToWorld, glyph.texCoords, shown));
    }
}

}  // namespace engine
