// A node that shows UTF-8 text in a TrueType font. It measures without GL, and every measure is valid right after a
// change; glyphs are rasterised only when drawn, at the screen's density.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

struct TTFConfig {
    std::string fontFilePath;  ///< Empty for the system's font.
    float fontSize = 12;       ///< The em, in points.

    bool operator==(const TTFConfig&) const = default;
};

class Label : public Node {
public:
    /// White, aligned left and top, anchored at its middle. Null, with a logged error, if the font cannot be loaded.
    static Label* create(const TTFConfig& config, std::string text = {}, Size dimensions = {});

    const std::string& getString() const { return _text; }
    void setString(std::string text);

    const TTFConfig& getTTFConfig() const { return _config; }
    /// False, and nothing changes, if the font cannot be loaded.
    bool setTTFConfig(const TTFConfig& config);
    void setFontSize(float size) { _config.fontSize = size; }

    /// The box. With a width of 0 the text does not wrap; text that is too tall is drawn all the same.
    Size getDimensions() const { return _dimensions; }
    void setDimensions(Size dimensions) { _dimensions = dimensions; }
    /// The box, with the text's own width or height where the box has none. Setting it has no effect.
    Size getContentSize() const override;

    TextHAlignment getHorizontalAlignment() const { return _looks.horizontal; }
    void setHorizontalAlignment(TextHAlignment alignment) { _looks.horizontal = alignment; }
    TextVAlignment getVerticalAlignment() const { return _looks.vertical; }
    void setVerticalAlignment(TextVAlignment alignment) { _looks.vertical = alignment; }

    float getLineHeight() const { return _font->lineHeight() * _config.fontSize; }
    /// 0 for the empty text.
    int getStringNumLines() const { return static_cast<int>(lines().size()); }

    // Colour and effects. None of them changes a measure.

    Rgba getTextColor() const { return _textColor; }
    void setTextColor(Rgba color) { _textColor = color; }

    struct Outline {
        Rgba color;
        float width = 0;

        bool operator==(const Outline&) const = default;
    };
    struct Shadow {
        Rgba color;
        Vec2 offset;
        float blurRadius = 0;

        bool operator==(const Shadow&) const = default;
    };

    void enableOutline(Rgba color, float width) { _looks.outline = Outline{color, width}; }
    /// The shadow is that of the text with its outline.
    void enableShadow(Rgba color, Vec2 offset, float blurRadius = 0) {
        _looks.shadow = Shadow{color, offset, blurRadius};
    }
    void disableEffects();
    const std::optional<Outline>& getOutline() const { return _looks.outline; }
    const std::optional<Shadow>& getShadow() const { return _looks.shadow; }

    void draw(Renderer& renderer, const Affine& toWorld) override;
    bool drawsItself() const override { return true; }

private:
    struct Looks {
        TextHAlignment horizontal = TextHAlignment::Left;
        TextVAlignment vertical = TextVAlignment::Top;
        std::optional<Outline> outline;
        std::optional<Shadow> shadow;

        bool operator==(const Looks&) const = default;
    };

    /// All that the glyph pictures depend on besides text and font. A refit that ends where it began changes none.
    struct Setting {
        Looks looks;
        float fontSize;
        Size dimensions;
        float pixelsPerPoint;
        unsigned glSession;

        bool operator==(const Setting&) const = default;
    };

    /// Glyphs whose areas are in pixels from the label's lower left corner.
    using GlyphRun = std::vector<AtlasGlyph>;

    Label(const TTFConfig& config, std::shared_ptr<Font> font);

    const std::vector<TextLayout::Line>& lines() const;
    void measureText();
    void typeset(const Setting& setting);
    void typesetRun(GlyphRun& run, GlyphStyle style, Vec2 offset, float pixelsPerPoint) const;
    void drawRun(Renderer& renderer, const Affine& pixelsToWorld, const GlyphRun& run, Rgba color) const;

    std::string _text;
    TTFConfig _config;
    std::shared_ptr<Font> _font;
    TextLayout _layout;
    Size _dimensions;
    Rgba _textColor;
    Looks _looks;

    std::optional<Setting> _typesetFor;
    GlyphRun _shadowRun, _outlineRun, _textRun;
};

}  // namespace engine
