#include "resources/mo_parser.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr uint32_t kSwappedMagic = 0xde120495;  // The other byte order.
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

/// The words that must be positive as signed numbers, with what a damage calls them.
constexpr std::pair<Header, const char*> kPositiveWords[] = {
    {kStringCount, "count of texts"},
    {kSourceTable, "offset of the source texts"},
    {kTranslationTable, "offset of the translations"},
    {kHashSize, "size of the hash table"},
    {kHashTable, "offset of the hash table"},
};

}  // namespace

MoParser::MoParser(std::string buffer) : _buffer(std::move(buffer)) {
    parse();
}

void MoParser::parse() {
    if (!hasValidHeader()) return;

    checkTableWithinBuffer(kSourceTable, "source texts");
    checkTableWithinBuffer(kTranslationTable, "translations");
    // Past this many entries none has a word inside the buffer, however near its start the tables begin.
    const uint64_t entriesWithinBuffer = (_buffer.size() + kEntrySize - 1) / kEntrySize;
    const uint64_t count = std::min<uint64_t>(wordAt(kStringCount), entriesWithinBuffer);
    for (uint64_t i = 0; i < count; ++i) {
        const std::string_view source = stringAt(wordAt(kSourceTable) + i * kEntrySize, i, "source text");
        const std::string_view translation = stringAt(wordAt(kTranslationTable) + i * kEntrySize, i, "translation");
        if (!source.empty() && !translation.empty()) _map[std::string(source)] = translation;
    }
}

bool MoParser::hasValidHeader() {
    const uint32_t magic = wordAt(kMagicWord);
    const uint32_t revision = wordAt(kRevision);
    if (magic == kSwappedMagic) return damaged("its words are big-endian, which the game does not read");
    if (magic != kMagic) return damaged("it is no gettext catalogue");
    if (revision != 0) return damaged("its revision " + std::to_string(revision) + " is not one the game reads");
    for (const auto& [word, name] : kPositiveWords) {
        const auto value = static_cast<int32_t>(wordAt(word));
        if (value <= 0) return damaged(std::string("its ") + name + " is " + std::to_string(value));
    }
    return true;
}

void MoParser::checkTableWithinBuffer(uint64_t tableOffset, const char* table) {
    if (wordAt(tableOffset) + wordAt(kStringCount) * kEntrySize > _buffer.size()) {
        damaged(std::string("its table of ") + table + " runs past the end of the file");
    }
}

/// 0 if the word does not lie within the buffer.
uint32_t MoParser::wordAt(uint64_t offset) const {
    if (offset + kWordSize > _buffer.size()) return 0;
    uint32_t word = 0;
    for (uint64_t i = 0; i < kWordSize; ++i) word |= uint32_t{static_cast<uint8_t>(_buffer[offset + i])} << (8 * i);
    return word;
}

/// Empty if the string does not lie within the buffer, which is damage.
std::string_view MoParser::stringAt(uint64_t tableEntry, uint64_t index, const char* kind) {
    const uint64_t length = wordAt(tableEntry);
    const uint64_t offset = wordAt(tableEntry + kWordSize);
    if (offset + length <= _buffer.size()) return std::string_view(_buffer).substr(offset, length);
    damaged(std::string("the ") + kind + " of entry " + std::to_string(index) + " runs past the end of the file");
    return {};
}

bool MoParser::damaged(std::string problem) {
    if (_damage.empty()) _damage = std::move(problem);
    return false;
}

}  // namespace game
