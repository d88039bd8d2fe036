// Tables of numbered texts and of each locale's characters. Nothing reads them: texts come from the translations.
#pragma once

#include "records/base/conf_base.h"

namespace game {

struct ConfText : MetaBaseStruct {
    uint32_t id = 0;   ///< The text's number.
    std::string text;  ///< In UTF-8.

    KAVREL_RECORD(ConfText, MetaBaseStruct, id, text)
};

/// "@config/text".
struct ConfTexts : ConfBase {
    std::vector<ConfText> texts;  ///< In any order.

    KAVREL_RECORD(ConfTexts, ConfBase, texts)
};

struct ConfCharsRange : MetaBaseStruct {
    uint32_t from = 0;  ///< The first code point.
    uint32_t to = 0;    ///< The last.

    KAVREL_RECORD(ConfCharsRange, MetaBaseStruct, from, to)
};

struct ConfUnicodeTableEntry : MetaBaseStruct {
    std::vector<CFixedString<8>> locale;  ///< The locales that the entry serves.
    std::vector<ConfCharsRange> ranges;   ///< Their characters.

    KAVREL_RECORD(ConfUnicodeTableEntry, MetaBaseStruct, locale, ranges)
};

/// "@config/unicode_table".
struct ConfUnicodeTable : ConfBase {
    std::vector<ConfUnicodeTableEntry> entries;  ///< One to a group of locales.

    KAVREL_RECORD(ConfUnicodeTable, ConfBase, entries)
};

}  // namespace game
