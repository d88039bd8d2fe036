/*
 * Works out the look of a label from a chain of styles. namedStyle() follows `extends` down to the
 * style without a base, starts there from the defaults of TextStyle, and applies each style's keys
 * on the way back, so a style overrides what it extends. The label's own keys come last and win
 * over all of them.
 */
#include "pack/library/text_style.h"

#include <cmath>
#include <cstdio>

namespace pack {
namespace {

constexpr int kLongestStyleChain = 16;
constexpr int kWidestEffect = 32;

std::string colorText(const Value& value) {
    const runtime::Rgba color = value.asColor();
    // The size includes the terminating zero, so the text fits exactly: 255, 0, 0, 255 becomes
    // "#ff0000ff".
    char text[sizeof "#rrggbbaa"];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", color.r, color.g, color.b, color.a);
    return text;
}

game::DataFilter readOutline(const Value& value) {
    value.allowOnly({"color", "width"});
    game::DataFilter outline;
    outline.color = colorText(value.require("color"));
    outline.blur_x = outline.blur_y = value.require("width").asInteger(1, kWidestEffect);
    return outline;
}

game::DataFilter readShadow(const Value& value) {
    value.allowOnly({"color", "offset", "blur"});
    const runtime::Vec2 offset = value.require("offset").asPair();
    game::DataFilter shadow;
    shadow.color = colorText(value.require("color"));
    if (const Value* blur = value.find("blur")) {
        shadow.blur_x = shadow.blur_y = blur->asInteger(0, kWidestEffect);
    }
    shadow.strength = 1;
    // Never below 1, even for an offset of zero. An offset of 3, 4 gives a distance of 5 and,
    // below, an angle of 127. Adding 360 there before the remainder brings negative angles into
    // the range 0 to 359.
    shadow.distance = std::max(1, static_cast<int>(std::lround(offset.length())));
    // The stored angle is that of the light, anticlockwise from the right.
    shadow.angle = (std::lround(runtime::toDegrees(std::atan2(offset.y, -offset.x))) + 360) % 360;
    return shadow;
}

// Changes only what the keys mention, so everything else stays inherited. `none` removes an
// inherited outline or shadow. Other keys are passed over in silence, because a label also carries
// keys that are not about style; a named style has its keys checked in namedStyle().
void applyKeys(TextStyle& style, const Value& keys) {
    for (const Value& member : keys.asMap()) {
        if (member.key == "font_size") {
            style.fontSize = member.asSize().x;
        } else if (member.key == "color") {
            style.color = colorText(member);
        } else if (member.key == "align") {
            if (!member.is("left") && !member.is("center") && !member.is("right")) {
                member.refuse("'align' is left, center or right");
            }
            style.align = member.text;
        } else if (member.key == "outline") {
            style.outline = member.is("none") ? std::nullopt : std::optional(readOutline(member));
        } else if (member.key == "shadow") {
            style.shadow = member.is("none") ? std::nullopt : std::optional(readShadow(member));
        }
    }
}

TextStyle namedStyle(const Value& name, const LibrarySources& sources, const LibrarySource& user, int depth) {
    // The label's style has depth 0, so a chain of 17 styles still passes. Without the limit, two
    // styles that extend each other would recurse until the stack ran out.
    if (depth > kLongestStyleChain) {
        name.refuse(quote(name.text) + " extends itself");
    }
    const Value& keys = sources.findStyle(name, user);
    std::vector<std::string_view> allowed = TextStyle::keys();
    allowed.push_back("extends");
    keys.allowOnly(allowed);
    const Value* base = keys.find("extends");
    // `user` stays the same along the whole chain, so a base is looked up on behalf of the label's
    // library, too.
    TextStyle style = base ? namedStyle(*base, sources, user, depth + 1) : TextStyle();
    applyKeys(style, keys);
    return style;
}

}  // namespace

std::vector<std::string_view> TextStyle::keys() {
    return {"font_size", "color", "align", "outline", "shadow"};
}

TextStyle TextStyle::ofLabel(const Value& label, const LibrarySources& sources, const LibrarySource& user) {
    TextStyle style = namedStyle(label.require("label"), sources, user, 0);
    applyKeys(style, label);
    return style;
}

}  // namespace pack
