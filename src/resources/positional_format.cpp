/*
 * Substitutes values into a text one placeholder at a time and settles the plural blocks on the
 * way. Each fill first puts the value in place of its placeholder, then looks for blocks that end
 * in the same key and keeps the form that suits the value. A numbered fill ends by scanning for
 * the lowest number left, so the order of calls decides which value goes where. Escapes stay
 * doubled in the working text until it is read out, because later fills must still recognise them.
 */
#include "resources/positional_format.h"

#include <algorithm>
#include <string_view>

#include "kavrel/text/ascii.h"
#include "kavrel/text/string_utils.h"
#include "resources/localization.h"

namespace game {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr size_t kNowhere = std::string_view::npos;

/// The number at the start of the text. One that is too long saturates.
uint32_t leadingNumber(std::string_view text) {
    // Capping at each step keeps number * 10 + 9 below 2^36, so 64 bits suffice for a run of
    // digits of any length.
    uint64_t number = 0;
    for (const char digit : text.substr(0, text.find_first_not_of(kDigits))) {
        number = std::min<uint64_t>(number * 10 + (digit - '0'), UINT32_MAX);
    }
    return static_cast<uint32_t>(number);
}

bool isEscaped(const std::string& text, size_t percentSign) {
    return percentSign > 0 && text[percentSign - 1] == '%';
}

/// A whole number counts without its sign; anything else counts as 1.
uint32_t countOf(std::string_view value) {
    if (value.starts_with('+') || value.starts_with('-')) value.remove_prefix(1);
    return !value.empty() && value.find_first_not_of(kDigits) == kNowhere ? leadingNumber(value) : 1;
}

// "%1" gives "1" and "%n%" gives "n", the key as a block of forms writes it after its colon.
std::string_view keyOf(std::string_view placeholder) {
    if (placeholder.starts_with('%')) placeholder.remove_prefix(1);
    if (placeholder.ends_with('%')) placeholder.remove_suffix(1);
    return placeholder;
}

/// Where the block opens whose forms end `text`; nowhere if there is none or it is escaped. Forms hold no digit and
/// no closing bracket, and are not empty.
size_t liveBlockStart(std::string_view text) {
    // With no digit or closing bracket in the text, npos + 1 wraps to 0 and the search starts at
    // the beginning.
    const size_t open = text.find('[', text.find_last_of("0123456789]") + 1);
    if (open == kNowhere) return kNowhere;
    const std::string_view forms = text.substr(open + 1);
    const bool escaped = forms.starts_with('[') && forms.size() > 1;
    return forms.empty() || escaped ? kNowhere : open;
}

// 11 to 14 take the last form despite their final digit: 21 gives kOne and 22 gives kFew, but 112
// gives kMany.
size_t russianForm(uint32_t n) {
    enum { kOne, kFew, kMany };
    const bool teen = n % 100 / 10 == 1;
    if (!teen && n % 10 == 1) return kOne;
    if (!teen && n % 10 >= 2 && n % 10 <= 4) return kFew;
    return kMany;
}

}  // namespace

FMT::FMT(std::string text) : _text(std::move(text)) {
    setPlaceholder();
}

FMT& FMT::_arg(const std::string& value) {
    // With no number left, _current is UINT32_MAX, so a surplus value normally finds nothing to
    // fill.
    fill('%' + std::to_string(_current), value);
    setPlaceholder();
    return *this;
}

FMT& FMT::_arg(const std::string& name, const std::string& value) {
    fill('%' + name + '%', value);
    return *this;
}

void FMT::fill(const std::string& placeholder, const std::string& value) {
    _text = replace_placeholders(std::move(_text), placeholder, value);
    applyPlural(placeholder, value);
}

void FMT::setPlaceholder() {
    _current = kNoPlaceholder;
    for (size_t mark = _text.find('%'); mark != kNowhere; mark = _text.find('%', mark + 1)) {
        // A '%' at the very end is fine: indexing a string at its size yields a null character,
        // which is no digit.
        if (isAsciiDigit(_text[mark + 1]) && !isEscaped(_text, mark)) {
            _current = std::min(_current, leadingNumber(std::string_view(_text).substr(mark + 1)));
        }
    }
}

void FMT::applyPlural(const std::string& placeholder, const std::string& value) {
    const std::string_view key = keyOf(placeholder);
    if (key.empty()) return;
    const std::string ending = ':' + std::string(key) + ']';

    std::string result;
    // This is a view into _text, which must therefore stay unchanged until the loop is done.
    std::string_view rest = _text;
    for (size_t end = rest.find(ending); end != kNowhere; end = rest.find(ending)) {
        const std::string_view head = rest.substr(0, end);
        // For "3 [apple,apples:1]" and the value "3", head is "3 [apple,apples" and open is 2;
        // outside Russian the index is 1, which leaves "3 apples".
        if (const size_t open = liveBlockStart(head); open != kNowhere) {
            const std::vector<std::string> forms = StringUtils::split(std::string(head.substr(open + 1)), ",");
            result.append(head.substr(0, open)).append(choseForm(forms, countOf(value)));
        } else {
            // An escaped block, or one without forms, is copied through with its ending.
            result.append(head).append(ending);
        }
        rest.remove_prefix(end + ending.size());
    }
    _text = result.append(rest);
}

std::string FMT::choseForm(const std::vector<std::string>& forms, uint32_t n) {
    if (forms.empty()) return {};
    const bool russian = LocalizationManager::getInstance().getLocale() == Language::Russian;
    const size_t index = russian ? russianForm(n) : (n == 1 ? 0 : 1);
    return forms[index < forms.size() ? index : 0];
}

std::string FMT::str() const {
    return normalize(_text);
}

FMT::operator const char*() const {
    // The buffer is replaced only when the result differs, so a pointer handed out earlier
    // survives a second conversion of an unchanged text.
    if (std::string result = str(); result != _result) _result = std::move(result);
    return _result.c_str();
}

std::string replace_placeholders(std::string text, const std::string& placeholder, const std::string& value) {
    // An empty placeholder would match at every position, and back() needs at least one character.
    if (placeholder.empty()) return text;
    for (size_t start = text.find(placeholder); start != kNowhere; start = text.find(placeholder, start)) {
        const size_t end = start + placeholder.size();
        // Keeps "%1" from matching the start of "%12"; a named placeholder ends in '%', so this
        // never applies to it.
        const bool withinLongerNumber = isAsciiDigit(placeholder.back()) && isAsciiDigit(text[end]);
        if (isEscaped(text, start) || withinLongerNumber) {
            start = end;
        } else {
            text.replace(start, placeholder.size(), value);
            // Going on behind the value keeps a value that contains its own placeholder from being
            // filled again without end.
            start += value.size();
        }
    }
    return text;
}

std::string normalize(const std::string& text) {
    return StringUtils::replaceAll(StringUtils::replaceAll(text, "%%", "%"), "[[", "[");
}

}  // namespace game
