/*
 * Works out what a symbol needs beyond its record: its id, and for text fields and filters the
 * colour and alignment that the library spells as text. This happens in the constructors, so a
 * value that cannot be read stops the game while the library is being loaded and not when the
 * symbol is first shown. Library colours pass through colorIn, which reports damage, before they
 * reach parse_hex_color, which only asserts.
 */
#include "display/assets/asset_symbol.h"

#include <cctype>

#include "display/assets/asset_library.h"
#include "display/assets/asset_manager.h"
#include "kavrel/log.h"

namespace game {
namespace {

TextAlign parseAlign(const std::string& text, const AssetFlaLib& lib) {
    if (text == "center") return TextAlign::Center;
    if (text == "right") return TextAlign::Right;
    if (text == "justify") return TextAlign::Justify;
    if (text != "left") lib.stopOnDamage("Unknown align: " + text);
    return TextAlign::Left;
}

int hex_digit_value(char digit) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char may have.
    const size_t value = kDigits.find(static_cast<char>(std::tolower(static_cast<unsigned char>(digit))));
    KAVREL_ASSERT_EX(value != std::string_view::npos, "Bad color digit:%c", digit);
    return static_cast<int>(value);
}

/// Channel 0 is red.
uint8_t parseChannel(std::string_view color, size_t channel) {
    // Skips the '#' and two digits for each channel before this one: in "#80ff00", channel 1
    // starts at 3 and "ff" gives 16 * 15 + 15 = 255.
    const std::string_view pair = color.substr(1 + 2 * channel, 2);
    return static_cast<uint8_t>(16 * hex_digit_value(pair[0]) + hex_digit_value(pair[1]));
}

/// A colour of the library's: one that `parse_hex_color` would refuse is damage.
runtime::Rgba colorIn(const AssetFlaLib& lib, std::string_view text) {
    const bool isWhole =
        text.size() == std::string_view("#rrggbb").size() || text.size() == std::string_view("#rrggbbaa").size();
    // The search starts at 1 to step over the '#', which is no digit.
    const bool isHex = text.starts_with('#') && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
    if (!isWhole || !isHex) lib.stopOnDamage("Bad color: " + std::string(text));
    return parse_hex_color(text);
}

}  // namespace

runtime::Rgba parse_hex_color(std::string_view text) {
    const bool hasAlpha = text.size() == std::string_view("#rrggbbaa").size();
    const bool isOpaque = text.size() == std::string_view("#rrggbb").size();
    KAVREL_ASSERT_EX(text.starts_with('#') && (hasAlpha || isOpaque), "Bad color:%s", std::string(text).c_str());

    runtime::Rgba color{parseChannel(text, 0), parseChannel(text, 1), parseChannel(text, 2)};
    // Without a fourth pair, alpha keeps the value that Rgba gives it by default.
    if (hasAlpha) color.a = parseChannel(text, 3);
    return color;
}

// The id is made from the member, since the parameter has been moved from by then. This relies on
// the member being declared before the id.
AssetSymbol::AssetSymbol(const AssetFlaLib& lib, std::string linkId)
    : _lib(&lib), _linkId(std::move(linkId)), _id(_linkId.empty() ? 0 : AssetManager::getId(lib.name, _linkId)) {}

AssetTextField::AssetTextField(const AssetFlaLib& lib, std::string linkId, const DataTextField& data)
    : AssetOf(lib, std::move(linkId), data),
      _align(parseAlign(data.align.str(), lib)),
      _color(colorIn(lib, data.color.view())) {}

// The empty link id gives the filter the id 0.
AssetFilter::AssetFilter(const AssetFlaLib& lib, const DataFilter& data)
    : AssetOf(lib, {}, data), _color(colorIn(lib, data.color.view())) {}

}  // namespace game
