#include "kavrel/data/msgp_extent.h"

#include <cstdint>

namespace game {
namespace {

constexpr uint8_t kFixMap = 0x80;
constexpr uint8_t kFixArray = 0x90;
constexpr uint8_t kFixStr = 0xa0;
constexpr uint8_t kNil = 0xc0;
constexpr uint8_t kNeverUsed = 0xc1;
constexpr uint8_t kArray16 = 0xdc;
constexpr uint8_t kArray32 = 0xdd;
constexpr uint8_t kNegativeFixInt = 0xe0;

/// What follows a value's first byte: a big-endian count, fixed bytes, and then that many bytes or groups of values.
struct Layout {
    uint8_t countBytes = 0;
    uint8_t fixedBytes = 0;
    uint8_t valuesEach = 0;  ///< 0 if the count is one of bytes.
    uint8_t count = 0;       ///< Where the first byte itself holds it.
};

constexpr Layout kLayoutsFromNil[kNegativeFixInt - kNil] = {
    {},        {},        {},     {},               // nil, never used, false, true
    {1},       {2},       {4},                      // bin
    {1, 1},    {2, 1},    {4, 1},                   // ext
    {0, 4},    {0, 8},                              // float
    {0, 1},    {0, 2},    {0, 4}, {0, 8},           // uint
    {0, 1},    {0, 2},    {0, 4}, {0, 8},           // int
    {0, 2},    {0, 3},    {0, 5}, {0, 9}, {0, 17},  // fixext
    {1},       {2},       {4},                      // str
    {2, 0, 1}, {4, 0, 1},                           // array
    {2, 0, 2}, {4, 0, 2},                           // map
};

Layout layoutOf(uint8_t mark) {
    if (mark < kFixMap || mark >= kNegativeFixInt) return {};
    if (mark < kFixArray) return {.valuesEach = 2, .count = static_cast<uint8_t>(mark - kFixMap)};
    if (mark < kFixStr) return {.valuesEach = 1, .count = static_cast<uint8_t>(mark - kFixArray)};
    if (mark < kNil) return {.count = static_cast<uint8_t>(mark - kFixStr)};
    return kLayoutsFromNil[mark - kNil];
}

}  // namespace

bool startsWithMsgpArray(std::string_view bytes) {
    if (bytes.empty()) return false;
    const auto mark = static_cast<uint8_t>(bytes.front());
    return (mark >= kFixArray && mark < kFixStr) || mark == kArray16 || mark == kArray32;
}

std::optional<size_t> msgpExtent(std::string_view bytes) {
    uint64_t end = 0;
    for (uint64_t valuesLeft = 1; valuesLeft > 0; --valuesLeft) {
        if (end + valuesLeft > bytes.size()) return std::nullopt;  // Each takes a byte at least.
        const auto mark = static_cast<uint8_t>(bytes[end++]);
        if (mark == kNeverUsed) return std::nullopt;

        const Layout layout = layoutOf(mark);
        uint64_t count = layout.count;
        for (const char byte : bytes.substr(end, layout.countBytes)) count = count << 8 | static_cast<uint8_t>(byte);
        end += layout.countBytes + layout.fixedBytes + (layout.valuesEach == 0 ? count : 0);
        valuesLeft += count * layout.valuesEach;
    }
    return end <= bytes.size() ? std::optional<size_t>(end) : std::nullopt;
}

}  // namespace game
