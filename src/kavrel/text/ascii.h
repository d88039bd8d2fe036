// Classes of ASCII characters, the same in every locale.
#pragma once

namespace game {

constexpr bool isAsciiDigit(char ch) {
    return ch >= '0' && ch <= '9';
}
constexpr bool isAsciiUpper(char ch) {
    return ch >= 'A' && ch <= 'Z';
}
constexpr bool isAsciiLower(char ch) {
    return ch >= 'a' && ch <= 'z';
}
constexpr bool isAsciiAlnum(char ch) {
    return isAsciiDigit(ch) || isAsciiUpper(ch) || isAsciiLower(ch);
}

constexpr char toAsciiUpper(char ch) {
    return isAsciiLower(ch) ? static_cast<char>(ch - 'a' + 'A') : ch;
}
constexpr char toAsciiLower(char ch) {
    return isAsciiUpper(ch) ? static_cast<char>(ch - 'A' + 'a') : ch;
}

}  // namespace game
