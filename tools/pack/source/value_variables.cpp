/*
 * Fills variables into a tree of values, walking it from the top down. Each value has its key
 * filled first, then either becomes a variable's whole value or has the mentions in its text
 * replaced one by one. What has been inserted is not searched again, so a variable that mentions
 * itself cannot loop.
 */
#include <algorithm>
#include <cctype>

#include "pack/source/arithmetic.h"
#include "pack/source/value.h"

namespace pack {
namespace {

struct Mention {
    std::string_view name;
    size_t length = 0;  ///< With the dollar sign and any brackets.
};

/// `text` starts at a dollar sign.
Mention readMention(std::string_view text) {
    // Brackets end a name where letters follow: "$(size)px" names "size", but "$sizepx" names
    // "sizepx". An unclosed bracket leaves an empty name of length 1.
    if (const size_t close = text.find(')'); text.starts_with("$(") && close != std::string_view::npos) {
        return {text.substr(2, close - 2), close + 1};
    }
    const auto end = std::find_if_not(text.begin() + 1, text.end(),
                                      [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; });
    const size_t length = end - text.begin();
    return {text.substr(1, length - 1), length};
}

/// A sum goes in as its result, so that it stays one term of a larger sum and can be part of a name.
std::string spelling(const Value& variable) {
    // With "10-4" as the variable, "2*$x" becomes "2*6" and not "2*10-4". A name such as
    // "icon-left" has a minus too, but does not evaluate and stays as it is. A list or map within
    // a longer text is refused here.
    const std::string& text = variable.asText();
    const std::optional<double> number =
        text.find_first_of("+-*/") != std::string::npos ? evaluate(text) : std::nullopt;
    if (!number) {
        return text;
    }
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.12g", *number);
    return digits;
}

void interpolate(std::string& text, const Value& variables) {
    for (size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at)) {
        const Mention mention = readMention(std::string_view(text).substr(at));
        if (const Value* variable = variables.find(mention.name)) {
            const std::string replacement = spelling(*variable);
            text.replace(at, mention.length, replacement);
            at += replacement.size();
        } else {
            // Steps over an unknown mention, which would otherwise be found again forever.
            at += mention.length;
        }
    }
}

const Value* soleVariable(const Value& value, const Value& variables) {
    if (!value.text.starts_with('$')) {
        return nullptr;
    }
    const Mention mention = readMention(value.text);
    // Only a mention that spans the whole text counts: "$a" does, "$a$b" does not.
    return mention.length == value.text.size() ? variables.find(mention.name) : nullptr;
}

}  // namespace

void substitute(Value& value, const Value& variables) {
    interpolate(value.key, variables);
    if (const Value* variable = soleVariable(value, variables)) {
        // The assignment below overwrites the key too, so the member's own is saved and put back.
        // The location becomes that of the variable.
        std::string key = std::move(value.key);
        value = *variable;
        value.key = std::move(key);
        return;
    }
    interpolate(value.text, variables);
    for (Value& item : value.items) {
        substitute(item, variables);
    }
}

}  // namespace pack
