// Text from outside has any length, and the fixed strings that keep it have not.
#pragma once

#include <cstddef>
#include <string_view>

namespace game {

/// The longest start of a UTF-8 text that fits into `capacity` bytes and ends with a whole character.
constexpr std::string_view cutToFit(std::string_view text, size_t capacity) {
    if (text.size() <= capacity) return text;
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (capacity > 0 && continuesCharacter(text[capacity])) --capacity;
    return text.substr(0, capacity);
}

}  // namespace game
