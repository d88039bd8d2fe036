// The checksums that turn names into ids. They work at compile time and on any thread.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace game {
namespace detail {

inline constexpr std::array<uint32_t, 256> kCrcTable = [] {
    constexpr uint32_t kReflectedPolynomial = 0xEDB88320;
    std::array<uint32_t, 256> table{};
    uint32_t byte = 0;
    for (uint32_t& word : table) {
        word = byte++;
        for (int bit = 0; bit < 8; ++bit) word = (word >> 1) ^ (word & 1 ? kReflectedPolynomial : 0);
    }
    return table;
}();

}  // namespace detail

/// The standard CRC-32. `previous` is the checksum of whatever comes before `text`.
constexpr uint32_t crc32(std::string_view text, uint32_t previous = 0) {
    uint32_t crc = ~previous;
    for (const char byte : text) crc = detail::kCrcTable[(crc ^ static_cast<uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

inline uint32_t crc32(const unsigned char* bytes, size_t length) {
    return crc32(std::string_view(reinterpret_cast<const char*>(bytes), length));
}

/// The id of a class, a configuration or a symbol: the low 28 bits of the checksum of `text` and then `suffix`.
constexpr uint32_t crc28(std::string_view text, std::string_view suffix = {}) {
    return crc32(suffix, crc32(text)) & 0x0FFFFFFF;
}

constexpr uint16_t crc16(std::string_view text) {
    return static_cast<uint16_t>(crc32(text));
}

}  // namespace game
