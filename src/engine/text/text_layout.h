// A text measured in one font, and its lines for any width. Lengths are in ems, so one layout serves every size.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/text/font.h"

namespace engine {

class TextLayout {
public:
    struct Character {
        char32_t code;
        Font::Glyph glyph;
        float pen;  ///< From the start of the text, were it all one line.
    };

    struct Line {
        size_t begin, end;  ///< Its characters, without the blanks or the newline that it ends at.
        float width;
    };

    TextLayout() = default;
    /// Bytes that are not UTF-8 show as the replacement character.
    TextLayout(Font& font, std::string_view utf8);

    const std::vector<Character>& characters() const { return _characters; }

    /// Lines end at newlines, and else after the last blank or hyphen that fits; a word longer than a line is cut. A
    /// width of 0 or less has no limit. The empty text has no lines. The result is good until the next call.
    const std::vector<Line>& lines(float maxWidth) const;

private:
    std::vector<Line> breakLines(float maxWidth) const;
    size_t findLineEnd(size_t begin, float maxWidth) const;
    float widthOf(size_t begin, size_t end) const;

    std::vector<Character> _characters;
    mutable std::vector<std::pair<float, std::vector<Line>>> _linesByWidth;
};

}  // namespace engine
