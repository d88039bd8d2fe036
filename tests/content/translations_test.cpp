// Every Russian text that an English player could meet has its English. gettext's own tools read the sources.
#include <gmock/gmock.h>

#include <cstdio>
#include <regex>
#include <set>
#include <sstream>

#include "resources/mo_parser.h"
#include "runtime/files.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Texts = std::set<std::string>;

/// Three Cyrillic letters in a row, as UTF-8 has them; fewer turn up in binary data by chance.
const std::regex kRussianWord("([\xD0\xD1][\x80-\xBF]){3}");
const std::regex kRussianLetter("[\xD0\xD1]");

/// The billing dialogs are Russian in both languages, and the settings hold a splash notice for each.
constexpr const char* kUntranslatedFiles = R"(/meta/purchase_results\.cpp$\|/host/settings\.h$)";

std::string outputOf(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    for (int byte = 0; pipe && (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    EXPECT_TRUE(pipe && pclose(pipe) == 0) << command;
    return output;
}

/// A command that prints the source files whose bytes match.
std::string sourcesWith(const std::string& pattern) {
    return "LC_ALL=C grep -rlP --include='*.h' --include='*.cpp' '" + pattern + "' \"" VOSKARIN_SOURCES "\"";
}

/// The string literals that xgettext picks, given `choice`, from the sources that the command `listFiles` prints.
Texts literals(const std::string& listFiles, const std::string& choice) {
    // xgettext warns of every empty literal. It runs apart from the rest, so that its failure fails the whole.
    const std::string extract = "xgettext --c++ --from-code=UTF-8 -f - -o - " + choice + " 2>/dev/null";
    std::istringstream output(
        outputOf("po=$(" + listFiles + " | " + extract + R"() && printf '%s\n' "$po" | msgen - | msgexec 0)"));

    Texts texts;
    std::string text;
    std::getline(output, text, '\0');  // The catalogue's header.
    while (std::getline(output, text, '\0')) texts.insert(text);
    EXPECT_THAT(texts, Not(IsEmpty())) << "xgettext " << choice << " found nothing";
    return texts;
}

Texts keysInTheCode() {
    return literals(sourcesWith(R"(_\()"), "--keyword --keyword=_");
}

Texts literalsBesideRussian() {
    return literals(sourcesWith(R"([\xD0\xD1])") + " | grep -v '" + kUntranslatedFiles + "'", "--extract-all");
}

game::TranslationMap englishCatalogue() {
    const game::MoParser parser(runtime::readFile("i18n/en.mo").value());
    EXPECT_EQ(parser.getDamage(), "");
    game::TranslationMap catalogue = parser.getTranslationMap();
    catalogue.erase("");
    return catalogue;
}

/// What the formatters fill in: printf's conversions in their order, then "%1", "%name%" and the ":1]" of a block of
/// plural forms, which a translation may move.
std::vector<std::string> placeholders(const std::string& text) {
    static const std::regex kMark(R"(%%|(%[a-z_]+%|%\d+(?![\d.a-z])|:\w+\])|(%[-+#\d.]*[hlz]*[a-zA-Z]))");
    std::vector<std::string> marks;
    Texts movable;
    for (std::sregex_iterator mark(text.begin(), text.end(), kMark), end; mark != end; ++mark) {
        if ((*mark)[1].matched) movable.insert(mark->str());
        if ((*mark)[2].matched) marks.push_back(mark->str());
    }
    marks.insert(marks.end(), movable.begin(), movable.end());
    return marks;
}

TEST(Translations, EveryKeyInTheCodeHasItsEnglish) {
    const game::TranslationMap catalogue = englishCatalogue();
    for (const std::string& key : keysInTheCode()) {
        EXPECT_TRUE(catalogue.contains(key)) << "content/i18n/en lacks \"" << key << '"';
    }
}

TEST(Translations, EveryRussianLiteralIsAKey) {
    const Texts keys = keysInTheCode();
    for (const std::string& text : literalsBesideRussian()) {
        EXPECT_TRUE(keys.contains(text) || !std::regex_search(text, kRussianLetter))
            << '"' << text << "\" never passes through _()";
    }
}

TEST(Translations, EveryEntryIsUsedIsEnglishAndKeepsItsPlaceholders) {
    ASSERT_THAT(placeholders("%2 [day,days:2], %s of %02u, 5%% %n%"), ElementsAre("%s", "%02u", "%2", "%n%", ":2]"));

    const Texts keys = keysInTheCode();
    for (const auto& [key, english] : englishCatalogue()) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(keys.contains(key)) << "No code asks for it";
        EXPECT_FALSE(std::regex_search(english, kRussianLetter)) << english;
        EXPECT_EQ(placeholders(english), placeholders(key));
    }
}

// The configuration's texts are never looked up in the catalogue: each language has a bundle of its own.
TEST(Translations, TheEnglishConfigurationHoldsNoRussian) {
    const std::string bundle = runtime::readFile("assets/configs/packed_bundle.en.js.lib").value();
    std::smatch word;
    EXPECT_FALSE(std::regex_search(bundle, word, kRussianWord)) << bundle.substr(word.position(), 60);
    EXPECT_TRUE(std::regex_search(runtime::readFile("assets/configs/packed_bundle.ru.js.lib").value(), kRussianWord));
}

}  // namespace
