#include "resources/mo_parser.h"

#include <algorithm>

namespace game {
namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr uint64_t kWordSize = 4;
constexpr uint64_t kEntrySize = 2 * kWordSize;  // A length and an offset.

/// The offsets of the header's words.
enum Header : uint64_t {
    kMagicWord = 0,
    kRevision = 4,
    kStringCount = 8,
    kSourceTable = 12,
    kTranslationTable = 16,
    kHashSize = 20,
    kHashTable = 24,
};

}  // namespace

MoParser::MoParser(std::string buffer) : _buffer(std::move(buffer)) {
    parse();
}

void MoParser::parse() {
    if (!hasValidHeader()) return;

    // Past this many entries none has a word inside the buffer, however near its start the tables begin.
    const uint64_t entriesWithinBuffer = (_buffer.size() + kEntrySize - 1) / kEntrySize;
    const uint64_t count = std::min<uint64_t>(wordAt(kStringCount), entriesWithinBuffer);
    for (uint64_t i = 0; i < count; ++i) {
        const std::string_view source = stringAt(wordAt(kSourceTable) + i * kEntrySize);
        const std::string_view translation = stringAt(wordAt(kTranslationTable) + i * kEntrySize);
        if (!source.empty() && !translation.empty()) _map[std::string(source)] = translation;
    }
}

bool MoParser::hasValidHeader() const {
    const auto isPositive = [this](Header word) { return static_cast<int32_t>(wordAt(word)) > 0; };
    constexpr Header kSizesAndOffsets[] = {kStringCount, kSourceTable, kTranslationTable, kHashSize, kHashTable};
    return wordAt(kMagicWord) == kMagic && wordAt(kRevision) == 0 && std::ranges::all_of(kSizesAndOffsets, isPositive);
}

/// 0 if the word does not lie within the buffer.
uint32_t MoParser::wordAt(uint64_t offset) const {
    if (offset + kWordSize > _buffer.size()) return 0;
    uint32_t word = 0;
    for (uint64_t i = 0; i < kWordSize; ++i) word |= uint32_t{static_cast<uint8_t>(_buffer[offset + i])} << (8 * i);
    return word;
}

/// Empty if the string does not lie within the buffer.
std::string_view MoParser::stringAt(uint64_t tableEntry) const {
    const uint64_t length = wordAt(tableEntry);
    const uint64_t offset = wordAt(tableEntry + kWordSize);
    return offset + length <= _buffer.size() ? std::string_view(_buffer).substr(offset, length) : std::string_view();
}

}  // namespace game
