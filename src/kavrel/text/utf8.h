// UTF-8: lengths, decoding, encoding and case. Malformed text is never read past its terminator.
#pragma once

#include <cstddef>
#include <cstdint>

namespace game {

/// The length of the sequence that `lead` announces; 1 for a continuation byte.
unsigned utf8_charlen(char lead);
/// The number of characters. A sequence that the terminator cuts off counts as one.
size_t utf8_len(const char* utf8_str);
bool utf8_is_ascii(const char* text);

/// Decodes one character and returns the position behind it. A malformed one, or one that encodes no character (a
/// surrogate, or a code beyond U+10FFFF), gives U+FFFD.
const char* utf8_charcode(const char* utf8_str, uint32_t* charcode);

// The next three share one static result of at most 511 bytes, and are for the main thread only.

/// Skips byte-order marks. A code that is no character stops through the assertion.
const char* utf8_from_charcodes(const uint32_t* codes, size_t count);
/// Knows the Latin, Greek and Cyrillic letters of the European languages.
const char* utf8_lower(const char* text);
const char* utf8_upper(const char* text);

}  // namespace game
