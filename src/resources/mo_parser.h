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

/// Takes little-endian catalogues of revision 0 that have a hash table; any other gives an empty map.
class MoParser {
public:
    /// Parses at once.
    explicit MoParser(std::string buffer);

    void parse();
    TranslationMap getTranslationMap() const { return _map; }

private:
    bool hasValidHeader() const;
    uint32_t wordAt(uint64_t offset) const;
    std::string_view stringAt(uint64_t tableEntry) const;

    std::string _buffer;
    TranslationMap _map;
};

}  // namespace game
