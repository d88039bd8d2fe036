// Small operations on byte strings. A function that returns a new C string keeps it in static storage until its next
// call, and is for the main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// These two change ASCII letters only.
char* str_upper_inplace(char* text);
char* str_lower_inplace(char* text);
/// An ASCII text must not exceed 256 characters; any other goes through utf8_upper or utf8_lower.
const char* str_upper(const char* text);
const char* str_lower(const char* text);

/// Cuts the text to at most `len` bytes; the copy also to 256.
char* str_rtrim_inplace(char* text, unsigned len);
const char* str_rtrim(const char* text, unsigned len);
/// Cuts the text at the first `ch`.
char* str_substr_until(char* text, char ch);
/// Turns every byte but the ASCII letters and digits into a space.
char* str_ascii_only(char* text);

void str_rev(char* text);
void str_rev_utf8(char* text);

/// The index of the first occurrence, or -1.
int str_pos(const char* text, const char* pattern);
/// The index of the last occurrence, or -1.
int str_rpos(const char* text, char ch);
/// The part of the path behind its last slash. Safe on any thread.
const char* str_short_filename(const char* path);

/// Appends `text` to `out` with every occurrence replaced, and returns their number.
int str_replace(std::string_view pattern, std::string_view replacement, std::string_view text, std::string& out);

/// "#RRGGBB" or "#RRGGBBAA"; anything else stops through the assertion.
void str_parse_color(const char* str, float (&rgba)[4]);
/// The same without the '#'.
void str_parse_color2(const char* str, float (&rgba)[4]);

/// Parses "major.minor.patch", of at most 16 characters, into three integers. Returns 0, or -1 if a dot is missing.
int str_parse_version(const char* text, int* parts);

/// 0 if the text starts with no hexadecimal number.
uint64_t str_nonce_from_hex(const char* text);
/// Always 16 digits.
const char* str_nonce_to_hex(uint64_t value);

struct StringUtils {
    /// `delimiter` is a regular expression. Empty pieces are kept, but for the one behind the last match.
    static std::vector<std::string> split(const std::string& text, const std::string& delimiter);
    static std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
};

}  // namespace game
