// Turns the bytes of a gettext catalogue into a map from source text to translation.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace game {

/// Lets a map with string keys be searched without making a string.
struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
};

using TranslationMap = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

/// Takes little-endian catalogues of revision 0 that have a hash table; any other gives an empty map. Whatever is wrong
/// with the bytes, a header it does not take included, is damage, which the parser names and reads past.
class MoParser {
public:
    /// Parses at once.
    explicit MoParser(std::string buffer);

    void parse();
    TranslationMap getTranslationMap() const { return _map; }
    /// The first thing found wrong with the bytes; empty for a sound catalogue.
    const std::string& getDamage() const { return _damage; }

private:
    bool hasValidHeader();
    void checkTableWithinBuffer(uint64_t tableOffset, const char* table);
    uint32_t wordAt(uint64_t offset) const;
    std::string_view stringAt(uint64_t tableEntry, uint64_t index, const char* kind);
    /// Keeps the first damage found; returns false for the caller to stop.
    bool damaged(std::string problem);

    std::string _buffer;
    TranslationMap _map;
    std::string _damage;
};

}  // namespace game
