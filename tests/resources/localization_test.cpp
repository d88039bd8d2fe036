/*
 * Checks the way from a gettext catalogue to translated text, and the filling of numbered
 * placeholders. The Translation fixture compiles a small catalogue with msgfmt, which must be
 * installed, into a temporary folder that serves as the asset root. Its tests either let
 * LocalizationManager load that file or hand the bytes, often with one header word changed,
 * straight to MoParser. A language is chosen with init() before loadAndParseMo(), which picks the
 * file by it; the same language decides how FMT chooses among word forms.
 */
#include "resources/localization.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>

#include "resources/positional_format.h"
#include "resources/system.h"
#include "runtime/files.h"
#include "support/runtime/temp_folder.h"

namespace game {
namespace {

using testing::IsEmpty;

// Four entries, counting the header under the empty msgid. The compiled file sorts them by the
// bytes of their keys: the header, the menu entry (its key starts with the context), "Да", "Нет".
// Counted from 0, "Нет" is therefore entry 3, and its "No" ends the file.
constexpr const char* kCatalogueSource = R"(
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "Да"
msgstr "Yes, by all means"

msgid "Нет"
msgstr "No"

msgctxt "menu"
msgid "Выход"
msgstr "Quit"
)";

struct Translation : testing::Test {
    void SetUp() override {
        // The root has to be set first, because compiled() reads its result back by a path
        // relative to it.
        runtime::setAssetRoot(folder.path());
        catalogue = compiled("i18n/en.mo");
    }

    /// The bytes of the catalogue as gettext's compiler writes it with `options`, there also as the file `path`.
    std::string compiled(const std::string& path, const std::string& options = "--endianness=little") const {
        // Writing the source also makes sure that the i18n folder exists, which msgfmt would not
        // create for its output.
        const std::string source = folder.write("i18n/catalogue.po", kCatalogueSource);
        const std::string command = "msgfmt " + options + " -o '" + folder.path(path) + "' '" + source + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return runtime::readFile(path).value_or("");
    }

    // Overwrites four bytes in the byte order of the machine, which fits the little-endian
    // catalogue on a little-endian one. The offset must leave room for a whole word.
    std::string changed(size_t offset, uint32_t word) const {
        std::string bytes = catalogue;
        std::memcpy(&bytes[offset], &word, sizeof word);
        return bytes;
    }

    TranslationMap parsedWith(size_t offset, uint32_t word) const {
        return MoParser(changed(offset, word)).getTranslationMap();
    }

    const support::TempFolder folder;
    std::string catalogue;
    LocalizationManager& localization = LocalizationManager::getInstance();
};

TEST_F(Translation, EveryLanguageButRussianGetsTheEnglishFiles) {
    localization.init(Language::Russian);
    EXPECT_EQ(System::getDefaultConfigsPath().getPath(), "assets/configs/packed_bundle.ru.js.lib");

    // A bare number stands in for a language that is not Russian; it must select the English
    // configs and, below, i18n/en.mo.
    localization.init(static_cast<Language>(2));
    EXPECT_EQ(System::getDefaultConfigsPath().getPath(), "assets/configs/packed_bundle.en.js.lib");
    localization.loadAndParseMo();
    EXPECT_STREQ(_("Да"), "Yes, by all means");
    // "Выход" is in the catalogue under the context "menu", so a lookup without a context misses
    // it. The empty text must not bring up the header entry, whose key is empty too.
    for (const char* untranslated : {"Выход", "Может быть", ""}) EXPECT_EQ(_(untranslated), untranslated);
}

TEST_F(Translation, AMissingOrEmptyCatalogueKeepsTheOldTexts) {
    localization.loadAndParseMo();
    localization.init(Language::Russian);
    // There is no ru.mo yet, so the English texts loaded above stay. An empty ru.mo, written
    // below, has the same effect, unlike a damaged one, which ends the game.
    localization.loadAndParseMo();
    EXPECT_STREQ(_("Нет"), "No");
    folder.write("i18n/ru.mo", "");
    localization.loadAndParseMo();
    EXPECT_STREQ(_("Нет"), "No");
}

TEST_F(Translation, ADamagedCatalogueStopsTheGameNamingIt) {
    // The last case cuts two bytes, the "o" and the closing zero of "No". Entry 3 then claims two
    // bytes where one is left.
    const std::pair<std::string, const char*> files[] = {
        {"not a catalogue", "it is no gettext catalogue"},
        {changed(8, 0), "its count of texts is 0"},
        {catalogue.substr(0, catalogue.size() - 2), "the translation of entry 3 runs past the end of the file"},
    };
    for (const auto& [bytes, problem] : files) {
        folder.write("i18n/en.mo", bytes);
        // The statement runs in a child process, so the exit with code 1 does not end the loop,
        // and the message is matched against what the child wrote to stderr.
        EXPECT_EXIT(localization.loadAndParseMo(), testing::ExitedWithCode(1),
                    std::string("The game's assets are damaged: /.*/i18n/en.mo: ") + problem);
    }
}

TEST_F(Translation, OnlyTheKnownHeaderIsAcceptedAndAnyOtherIsDamage) {
    // The number at the start is 0x950412de; 0xde120495 is the same with its bytes reversed and
    // gets a message of its own, while 0x950412df is simply unknown. Counts and sizes are taken as
    // signed, so UINT32_MAX is reported as -1 and 0x80000000 as -2147483648. A catalogue built
    // without a hash table is refused as well.
    const std::pair<std::string, const char*> cases[] = {
        {changed(0, 0xde120495), "its words are big-endian, which the game does not read"},
        {compiled("i18n/big.mo", "--endianness=big"), "its words are big-endian, which the game does not read"},
        {changed(0, 0x950412df), "it is no gettext catalogue"},
        {changed(4, 1), "its revision 1 is not one the game reads"},
        {changed(8, UINT32_MAX), "its count of texts is -1"},
        {changed(8, 0), "its count of texts is 0"},
        {changed(16, 0), "its offset of the translations is 0"},
        {changed(20, 0), "its size of the hash table is 0"},
        {compiled("i18n/unhashed.mo", "--endianness=little --no-hash"), "its size of the hash table is 0"},
        {changed(20, 0x80000000), "its size of the hash table is -2147483648"},
        {changed(24, 0), "its offset of the hash table is 0"},
    };
    for (const auto& [bytes, damage] : cases) {
        const MoParser parser(bytes);
        // Damage in the header leaves no entries at all, whereas damage found further on keeps
        // those read before it, as the next test shows.
        EXPECT_THAT(parser.getTranslationMap(), IsEmpty()) << damage;
        EXPECT_EQ(parser.getDamage(), damage);
    }
}

TEST_F(Translation, NothingIsReadBeyondTheEndOfTheFile) {
    // INT32_MAX is the largest count that is still positive when signed, so it passes the header
    // check. The real entries are read first and stay in the map; the reading ends where the table
    // leaves the file.
    const MoParser tooMany(changed(8, INT32_MAX));
    EXPECT_EQ(tooMany.getTranslationMap().at("Нет"), "No");
    EXPECT_EQ(tooMany.getDamage(), "its table of source texts runs past the end of the file");
    // Here the very first entry already has its description beyond the end, so nothing is
    // collected.
    const MoParser tablePastTheEnd(changed(16, INT32_MAX));
    EXPECT_THAT(tablePastTheEnd.getTranslationMap(), IsEmpty());
    EXPECT_EQ(tablePastTheEnd.getDamage(), "its table of translations runs past the end of the file");

    // "Да" is entry 2 and lies whole before the cut; "Нет" is entry 3, whose translation is cut,
    // and the entry is dropped rather than shortened.
    const TranslationMap cutOff = MoParser(catalogue.substr(0, catalogue.size() - 2)).getTranslationMap();
    EXPECT_TRUE(cutOff.contains("Да"));
    EXPECT_FALSE(cutOff.contains("Нет"));
}

TEST(MoParser, ATableWordBeyondTheEndReadsAsZero) {
    // Both tables begin at byte 3, so the length of entry 4 is the file's last four bytes, 2, and its offset lies
    // behind them and reads as 0. The entries before it name strings beyond the end.
    constexpr uint32_t kLengthInLastByte = 0x02000000;
    // Word 2 is the count, 5, and words 3 and 4 are the table offsets, 3. Entry 4 has its length
    // at 3 + 4 * 8 = 35: the top byte of word 8 and three bytes of word 9, read as 02 00 00 00,
    // which is 2.
    const uint32_t words[] = {0x950412de, 0, 5, 3, 3, 1, 1, 0, kLengthInLastByte, 0};
    std::string bytes(reinterpret_cast<const char*>(words), sizeof words);
    // Dropping the 40th byte keeps that length, bytes 35 to 38, whole and puts the entry's offset,
    // at byte 39, just behind the end.
    bytes.resize(39);
    const MoParser parser(bytes);
    // Two bytes from offset 0 are the first two of the file, DE 12, and they serve as key and
    // translation because both tables share their place.
    EXPECT_THAT(parser.getTranslationMap(), testing::ElementsAre(testing::Pair("\xde\x12", "\xde\x12")));
    EXPECT_EQ(parser.getDamage(), "its table of source texts runs past the end of the file");
}

TEST(PositionalFormat, FillsTheLowestNumberFirstAndPicksTheForms) {
    // In "%12 %1" the first argument goes to %1 and the second to %12, which gives "b a". A number
    // too large to hold stays as text. A value that is no plain number takes the first form, and
    // 4294967297 takes the plural although its low 32 bits are 1. A doubled bracket yields a
    // single one, and blocks with no form or with a digit in a form stay as written.
    const struct {
        const char* text;
        std::vector<std::string> arguments;
        const char* result;
    } cases[] = {
        {"%2 then %1", {"a", "b"}, "b then a"},
        {"%1 and %1", {"x", "y"}, "x and x"},
        {"100%% of %1, %%1", {"7"}, "100% of 7, %1"},
        {"%12 %1", {"a", "b"}, "b a"},
        {"%99999999999999999999999 %1", {"a"}, "%99999999999999999999999 a"},
        {"%1 [day,days:1] %2 [hour,hours:2]", {"1", "-3"}, "1 day -3 hours"},
        {"%1 [day,days:1]", {"3 or so"}, "3 or so day"},
        {"%1 [day,days:1]", {"4294967297"}, "4294967297 days"},
        {"%1 [[a,b:1] [only:1][,:1] [:1] [a2,b:1]", {"2"}, "2 [a,b:1] only [:1] [a2,b:1]"},
        {"[new] %1[,s:1] [x] [a,b:1]", {"2"}, "[new] 2s [x] b"},
    };
    for (const auto& [text, arguments, result] : cases) {
        FMT format(text);
        // Each call fills every place with the lowest number still open, so for "%1 and %1" the
        // second argument finds no place and is dropped.
        for (const std::string& argument : arguments) format.arg(argument);
        EXPECT_EQ(format.str(), result);
    }
}

TEST(PositionalFormat, TwoBlocksMayFollowOneName) {
    EXPECT_EQ(FMT("%n% [day,days:n] [is,are:n] left")._arg("n", "2").str(), "2 days are left");
}

TEST(PositionalFormat, ACopyLosesTheEscapes) {
    const FMT source("%%1 %1");
    // The copy starts from the text in which "%%" has already become "%", so both places are
    // filled with 5. Used directly, the source would give "%1 5".
    EXPECT_STREQ(FMT(source).arg(5), "5 5");
}

TEST(PositionalFormat, RussianHasThreeFormsAndFallsBackToTheFirst) {
    // choseForm() goes by the current language, so Russian has to be set before the numbers are
    // tried.
    LocalizationManager::getInstance().init(Language::Russian);
    // The last two digits count before the last one: 21 and 101 take the first form, but 11 and
    // 111 take the third; 22 and 104 take the second, but 12, 14 and 112 the third.
    const std::pair<const char*, std::vector<uint32_t>> cases[] = {
        {"one", {1, 21, 101}}, {"few", {2, 4, 22, 104}}, {"many", {0, 5, 11, 12, 14, 111, 112}}};
    for (const auto& [form, numbers] : cases) {
        for (const uint32_t n : numbers) EXPECT_EQ(FMT::choseForm({"one", "few", "many"}, n), form) << n;
    }
    // 5 asks for the third form, which a list of two lacks, so the first is used instead of
    // reading past the list.
    EXPECT_EQ(FMT::choseForm({"one", "many"}, 5), "one");
}

}  // namespace
}  // namespace game
