#include <unordered_map>
#include <vector>

#include "kavrel/text/utf8.h"

namespace game {
namespace {

/// Capitals from `first` to `last`, whose small letters follow `firstSmall` at the same distances.
struct CaseRun {
    uint32_t first;
    uint32_t last;
    uint32_t firstSmall;

    /// Where each small letter stands right behind its capital, every other code is a capital.
    uint32_t stride() const { return firstSmall == first + 1 ? 2 : 1; }
};

// clang-format off
constexpr CaseRun kCaseRuns[] = {
    // Basic Latin and Latin-1
    {0x0041, 0x005A, 0x0061}, {0x00C0, 0x00D6, 0x00E0}, {0x00D8, 0x00DE, 0x00F8},
    // Latin Extended-A
    {0x0100, 0x0112, 0x0101}, {0x0116, 0x012A, 0x0117}, {0x012E, 0x012E, 0x012F}, {0x0134, 0x0136, 0x0135},
    {0x0139, 0x013D, 0x013A}, {0x0141, 0x0147, 0x0142}, {0x014A, 0x014C, 0x014B}, {0x0150, 0x0150, 0x0151},
    {0x0154, 0x0176, 0x0155}, {0x0178, 0x0178, 0x00FF}, {0x0179, 0x017D, 0x017A},
    // Latin Extended-B
    {0x01A0, 0x01A0, 0x01A1}, {0x01AF, 0x01AF, 0x01B0}, {0x0218, 0x021A, 0x0219},
    // Greek
    {0x0386, 0x0386, 0x03AC}, {0x0388, 0x038A, 0x03AD}, {0x038C, 0x038C, 0x03CC}, {0x038E, 0x038F, 0x03CD},
    {0x0391, 0x03A1, 0x03B1}, {0x03A3, 0x03AB, 0x03C3},
    // Cyrillic
    {0x0401, 0x040C, 0x0451}, {0x040E, 0x040F, 0x045E}, {0x0410, 0x042F, 0x0430}, {0x0490, 0x0490, 0x0491},
    // Latin Extended Additional
    {0x1E02, 0x1E02, 0x1E03}, {0x1E0A, 0x1E0A, 0x1E0B}, {0x1E1E, 0x1E1E, 0x1E1F}, {0x1E40, 0x1E40, 0x1E41},
    {0x1E56, 0x1E56, 0x1E57}, {0x1E60, 0x1E60, 0x1E61}, {0x1E6A, 0x1E6A, 0x1E6B}, {0x1E80, 0x1E84, 0x1E81},
    {0x1EF2, 0x1EF2, 0x1EF3},
};
// clang-format on

using CaseMap = std::unordered_map<uint32_t, uint32_t>;

struct CaseMaps {
    CaseMaps() {
        for (const CaseRun& run : kCaseRuns) {
            for (uint32_t capital = run.first; capital <= run.last; capital += run.stride()) {
                const uint32_t small = run.firstSmall + (capital - run.first);
                toLower[capital] = small;
                toUpper[small] = capital;
            }
        }
    }

    CaseMap toLower;
    CaseMap toUpper;
};

const CaseMaps& caseMaps() {
    static const CaseMaps maps;
    return maps;
}

const char* mapCase(const char* text, const CaseMap& map) {
    std::vector<uint32_t> codes(utf8_len(text));
    for (uint32_t& code : codes) {
        text = utf8_charcode(text, &code);
        if (const auto partner = map.find(code); partner != map.end()) code = partner->second;
    }
    return utf8_from_charcodes(codes.data(), codes.size());
}

}  // namespace

const char* utf8_lower(const char* text) {
    return mapCase(text, caseMaps().toLower);
}

const char* utf8_upper(const char* text) {
    return mapCase(text, caseMaps().toUpper);
}

}  // namespace game
