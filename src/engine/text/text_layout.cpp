/*
 * Decodes a UTF-8 text, sets its characters on one endless line, and cuts that line into rows for
 * a given width. The constructor measures once, storing a glyph and a pen position per character.
 * breakLines then walks the rows: findLineEnd picks each stop and widthOf measures by pen
 * differences. Finished rows are kept per width, so asking again for a known width costs only a
 * short search.
 */
#include "engine/text/text_layout.h"

#include <hb.h>

#include <algorithm>
#include <string>

namespace engine {

namespace {

constexpr char32_t kNoBreakSpace = 0xa0;
/// Fitting a text tries every size from 7 to 31.
constexpr size_t kRememberedWidths = 32;

// HarfBuzz serves only as a decoder: nothing is shaped, so the glyph infos still hold code points,
// not glyph indices.
std::u32string decodeUtf8(std::string_view utf8) {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()), 0, -1);
    unsigned count = 0;
    const hb_glyph_info_t* decoded = hb_buffer_get_glyph_infos(buffer, &count);
    std::u32string text;
    for (unsigned i = 0; i < count; ++i) text += decoded[i].codepoint;
    hb_buffer_destroy(buffer);
    return text;
}

/// The character whose glyph stands for `code`.
char32_t shownAs(char32_t code) {
    return code < U' ' || code == kNoBreakSpace ? U' ' : code;
}

// A no-break space is not blank, so it neither offers a place to break nor is trimmed from a
// line's end.
bool isBlank(char32_t code) {
    return code <= U' ' && code != U'\n';
}

}  // namespace

TextLayout::TextLayout(Font& font, std::string_view utf8) {
    for (const char32_t code : decodeUtf8(utf8)) {
        float pen = 0;
        if (!_characters.empty()) {
            const Character& before = _characters.back();
            pen = before.pen + before.glyph.advance + font.kerning(shownAs(before.code), shownAs(code));
        }
        _characters.push_back({code, font.glyphOf(shownAs(code)), pen});
    }
}

const std::vector<TextLayout::Line>& TextLayout::lines(float maxWidth) const {
    for (const auto& [width, known] : _linesByWidth) {
        if (width == maxWidth) return known;
    }
    if (_linesByWidth.size() == kRememberedWidths) _linesByWidth.clear();
    return _linesByWidth.emplace_back(maxWidth, breakLines(maxWidth)).second;
}

std::vector<TextLayout::Line> TextLayout::breakLines(float maxWidth) const {
    std::vector<Line> result;
    const size_t count = _characters.size();
    // A text that ends in a newline gets an empty last line: for one letter and a newline, the
    // second round begins at 2, the count, and adds {2, 2, 0}.
    for (size_t begin = 0; count > 0;) {
        const size_t stop = findLineEnd(begin, maxWidth);
        size_t end = stop;
        while (end > begin && isBlank(_characters[end - 1].code)) --end;
        result.push_back({begin, end, widthOf(begin, end)});
        if (stop == count) break;
        begin = _characters[stop].code == U'\n' ? stop + 1 : stop;
    }
    return result;
}

/// The newline that ends the line, or the first character of the next one. Blanks never overflow.
size_t TextLayout::findLineEnd(size_t begin, float maxWidth) const {
    size_t wordStart = begin;
    bool hasInk = false;
    for (size_t i = begin; i < _characters.size(); ++i) {
        const char32_t code = _characters[i].code;
        if (code == U'\n') return i;
        if (isBlank(code)) {
            if (hasInk) wordStart = i + 1;
            continue;
        }
        // Ink before i means i > begin, so a line takes at least one character and breakLines
        // moves on. If the d of "ab cd" overflows, the line stops at wordStart, 3; "abcd" has no
        // such spot and is cut before the d.
        if (hasInk && maxWidth > 0 && widthOf(begin, i + 1) > maxWidth) return wordStart > begin ? wordStart : i;
        // A hyphen that starts a word is a minus sign, and stays with its number.
        if (code == U'-' && hasInk && i > wordStart) wordStart = i + 1;
        hasInk = true;
    }
    return _characters.size();
}

float TextLayout::widthOf(size_t begin, size_t end) const {
    if (begin == end) return 0;
    const Character& last = _characters[end - 1];
    return last.pen + last.glyph.advance - _characters[begin].pen;
}

}  // namespace engine
