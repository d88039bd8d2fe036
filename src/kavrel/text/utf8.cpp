/*
 * Steps through UTF-8 text character by character and converts it to code points and back.
 * Counting and decoding both advance by bytesPresent(), so an array sized by utf8_len() is filled
 * by as many calls of utf8_charcode(). The way back checks a code, encodes it into a short buffer
 * and appends that to one static result.
 */
#include "kavrel/text/utf8.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "kavrel/fixed_string.h"

namespace game {
namespace {

constexpr uint32_t kFirstNonAscii = 0x80;
constexpr uint32_t kByteOrderMark = 0xFEFF;
constexpr uint32_t kReplacementCharacter = 0xFFFD;
constexpr unsigned kLongestSequence = 4;
constexpr unsigned kContinuationBits = 6;
constexpr uint32_t kContinuationMark = 0x80;
constexpr uint32_t kContinuationMask = 0x3F;

/// The bytes of the character at `text`, fewer than it announces if the terminator comes first.
size_t bytesPresent(const char* text) {
    // Gives 0 at the terminator itself, so decoding there yields code 0 and does not move on.
    return strnlen(text, utf8_charlen(*text));
}

bool isCharacter(uint32_t code) {
    constexpr uint32_t kFirstSurrogate = 0xD800, kLastSurrogate = 0xDFFF, kLastCode = 0x10FFFF;
    return code < kFirstSurrogate || (code > kLastSurrogate && code <= kLastCode);
}

// Fills the bytes from the last to the second, six bits each, until the rest of the code fits the
// lead byte. 0xE9 takes two: the low bits 0x29 give 0xA9, and the remaining 3 gives 0xC3.
CFixedString<kLongestSequence> encode(uint32_t code) {
    const unsigned length = code < kFirstNonAscii ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    CFixedString<kLongestSequence> bytes;
    bytes.resize(length);
    for (unsigned i = length - 1; i > 0; --i, code >>= kContinuationBits) {
        bytes.data()[i] = static_cast<char>(kContinuationMark | (code & kContinuationMask));
    }
    // The cast keeps the low eight bits: for two bytes 0xFF00 >> 2 is 0x3FC0, which leaves the
    // mark 0xC0.
    const uint32_t leadingOnes = length == 1 ? 0 : 0xFF00 >> length;
    bytes.data()[0] = static_cast<char>(leadingOnes | code);
    return bytes;
}

}  // namespace

unsigned utf8_charlen(char lead) {
    // ASCII has no leading one bits, hence the minimum of 1. 0xFF gives 8, which utf8_charcode()
    // turns down as too long.
    return std::max(std::countl_one(static_cast<uint8_t>(lead)), 1);
}

size_t utf8_len(const char* utf8_str) {
    KAVREL_ASSERT(utf8_str);
    size_t count = 0;
    for (; *utf8_str; utf8_str += bytesPresent(utf8_str)) ++count;
    return count;
}

bool utf8_is_ascii(const char* text) {
    const size_t characters = utf8_len(text);
    return characters == std::strlen(text);
}

const char* utf8_charcode(const char* utf8_str, uint32_t* charcode) {
    KAVREL_ASSERT(charcode);
    KAVREL_ASSERT(utf8_str);
    const auto lead = static_cast<uint8_t>(*utf8_str);
    const size_t length = bytesPresent(utf8_str);
    if (lead < kFirstNonAscii) {
        *charcode = lead;
    } else if (length == 1 || length > kLongestSequence || length < utf8_charlen(*utf8_str)) {
        *charcode = kReplacementCharacter;
    } else {
        *charcode = lead & (0x7F >> length);
        for (size_t i = 1; i < length; ++i)
            *charcode = *charcode << kContinuationBits | (utf8_str[i] & kContinuationMask);
        // An encoded surrogate or a code beyond the last is no character, and would stop the encoder.
        if (!isCharacter(*charcode)) *charcode = kReplacementCharacter;
    }
    return utf8_str + length;
}

const char* utf8_from_charcodes(const uint32_t* codes, size_t count) {
    constexpr uint32_t kLongestResult = 511;
    static CFixedString<kLongestResult> result;
    result.clear();
    for (size_t i = 0; i < count; ++i) {
        if (codes[i] == kByteOrderMark) continue;
        if (!isCharacter(codes[i])) KAVREL_ASSERT(0 && "Invalid charcode!");
        const auto bytes = encode(codes[i]);
        // Tested before appending, so the limit does not split a character: with 510 bytes held, a
        // two-byte one ends the loop.
        if (result.size() + bytes.size() > result.Capacity) {
            KAVREL_ERROR("UTF-8 string is too long");
            break;
        }
        result.append(bytes);
    }
    return result.c_str();
}

}  // namespace game
