#include "kavrel/text/string_utils.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kavrel/fixed_string.h"
#include "kavrel/text/ascii.h"
#include "kavrel/text/utf8.h"

namespace game {
namespace {

using Result = CFixedString<256>;

char* mapBytes(char* text, char (*map)(char)) {
    std::transform(text, text + std::strlen(text), text, map);
    return text;
}

int indexIn(const char* text, const char* found) {
    return found ? static_cast<int>(found - text) : -1;
}

int hexDigit(char ch) {
    const size_t value = std::string_view("0123456789abcdef").find(toAsciiLower(ch));
    if (value == std::string_view::npos) KAVREL_ASSERT(false);
    return static_cast<int>(value);
}

}  // namespace

char* str_upper_inplace(char* text) {
    return mapBytes(text, toAsciiUpper);
}

char* str_lower_inplace(char* text) {
    return mapBytes(text, toAsciiLower);
}

const char* str_upper(const char* text) {
    static Result result;
    return utf8_is_ascii(text) ? str_upper_inplace(result.assign(text).data()) : utf8_upper(text);
}

const char* str_lower(const char* text) {
    static Result result;
    return utf8_is_ascii(text) ? str_lower_inplace(result.assign(text).data()) : utf8_lower(text);
}

char* str_rtrim_inplace(char* text, unsigned len) {
    if (std::strlen(text) >= len) text[len] = '\0';
    return text;
}

const char* str_rtrim(const char* text, unsigned len) {
    static Result result;
    return result.assignCut(std::string_view(text).substr(0, len)).c_str();
}

char* str_substr_until(char* text, char ch) {
    if (char* found = std::strchr(text, ch)) *found = '\0';
    return text;
}

char* str_ascii_only(char* text) {
    return mapBytes(text, [](char ch) { return isAsciiAlnum(ch) ? ch : ' '; });
}

void str_rev(char* text) {
    std::reverse(text, text + std::strlen(text));
}

void str_rev_utf8(char* text) {
    constexpr size_t kLongestSequence = 4;
    str_rev(text);
    // Each lead byte now stands behind its continuation bytes, of which a cut-off text has too few.
    for (size_t end = std::strlen(text); end > 0;) {
        const size_t length = std::min({size_t{utf8_charlen(text[end - 1])}, kLongestSequence, end});
        std::reverse(text + end - length, text + end);
        end -= length;
    }
}

int str_pos(const char* text, const char* pattern) {
    return indexIn(text, std::strstr(text, pattern));
}

int str_rpos(const char* text, char ch) {
    return *text ? indexIn(text, std::strrchr(text, ch)) : -1;
}

const char* str_short_filename(const char* path) {
    return path + str_rpos(path, '/') + 1;
}

int str_replace(std::string_view pattern, std::string_view replacement, std::string_view text, std::string& out) {
    int count = 0;
    for (size_t found = 0; !pattern.empty() && (found = text.find(pattern)) != std::string_view::npos; ++count) {
        out.append(text.substr(0, found)).append(replacement);
        text.remove_prefix(found + pattern.size());
    }
    out.append(text);
    return count;
}

void str_parse_color(const char* str, float (&rgba)[4]) {
    KAVREL_ASSERT(str[0] == '#');
    str_parse_color2(str + 1, rgba);
}

void str_parse_color2(const char* str, float (&rgba)[4]) {
    const size_t length = std::strlen(str);
    if (length != std::strlen("RRGGBB") && length != std::strlen("RRGGBBAA")) KAVREL_ASSERT(false);
    rgba[3] = 1;
    for (size_t i = 0; i < length; i += 2) {
        rgba[i / 2] = static_cast<float>(hexDigit(str[i]) * 16 + hexDigit(str[i + 1])) * (1.0f / 255);
    }
}

int str_parse_version(const char* text, int* parts) {
    constexpr uint32_t kLongestVersion = 16;
    const CFixedString<kLongestVersion> version(text);
    const char* firstDot = std::strchr(version.c_str(), '.');
    if (!firstDot) return -1;
    parts[0] = std::atoi(version.c_str());

    const char* secondDot = std::strchr(firstDot + 1, '.');
    if (!secondDot) return -1;
    parts[1] = std::atoi(firstDot + 1);
    parts[2] = std::atoi(secondDot + 1);
    return 0;
}

uint64_t str_nonce_from_hex(const char* text) {
    unsigned long long value = 0;
    return std::sscanf(text, "%llx", &value) == 1 ? value : 0;
}

const char* str_nonce_to_hex(uint64_t value) {
    static char text[sizeof "0123456789abcdef"];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::string StringUtils::replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    str_replace(from, to, text, result);
    return result;
}

}  // namespace game
