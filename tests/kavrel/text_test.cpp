/*
 * Checks the text helpers: formatting into shared buffers, parsing, searching and splitting, and
 * the handling of UTF-8. Many of them return a pointer into storage of fixed size, so the tests
 * look at how long a result lives and where it is cut. Input that is merely too long or damaged
 * mostly gives a shortened or replaced text, while arguments that make no sense end the process,
 * as the last test shows.
 */
#include <gmock/gmock.h>

#include <climits>

#include "kavrel/text/fmt.h"
#include "kavrel/text/string_utils.h"
#include "kavrel/text/utf8.h"
#include "support/kavrel/log_messages.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(Fmt, AResultSurvivesThreeMoreCalls) {
    const char* first = fmt("%d", 1);
    for (int i = 2; i <= 4; ++i) fmt("%d", i);
    EXPECT_STREQ(first, "1");
    // Four buffers are used in turn, so this fifth call writes over the first result. Of the 2000
    // characters 1023 fit, next to the terminator.
    fmt("%s", std::string(2000, 'x').c_str());
    EXPECT_EQ(first, std::string(1023, 'x'));
}

TEST(Fmt, WritesTimesAndMoney) {
    // Units are rounded down, so 119 seconds are 1 minute and 86399 are 23 hours. Hours and
    // minutes at the front of a timer do not roll over: 360000 seconds show as 100 hours, and 3601
    // as 60 minutes and 1 second.
    const struct {
        const char* (*format)(int);
        int value;
        const char* text;
    } cases[] = {
        {fmt_timer, 3661, "01:01:01"},
        {fmt_timer, 360000, "100:00:00"},
        {fmt_timer_min, 3601, "60:01"},
        {fmt_interval, 0, "0 SECS"},
        {fmt_interval, 119, "1 MIN"},
        {fmt_interval, 86399, "23 HOURS"},
        {fmt_interval, 86400, "1 DAY"},
        {fmt_money, 999, "999"},
        {fmt_money, 1000, "1 000"},
        {fmt_money, 1000023, "1 000 023"},
        {fmt_money, INT_MAX, "2 147 483 647"},
        {fmt_int2str, INT_MIN, "-2147483648"},
    };
    for (const auto& [format, value, text] : cases) EXPECT_STREQ(format(value), text);
}

TEST(Fmt, AWaitTooLongForAnIntShowsAsTheLongestThatFits) {
    EXPECT_STREQ(fmt_wait(3661), "01:01:01");
    // INT_MAX is 2147483647 seconds, which is 596523 hours, 14 minutes and 7 seconds. Larger waits
    // are held to it, as they would turn negative in an int.
    for (uint32_t seconds : {uint32_t{INT_MAX}, 1u << 31, UINT32_MAX}) EXPECT_STREQ(fmt_wait(seconds), "596523:14:07");
}

TEST(Fmt, ReplacesTheFirstOccurrenceWithinItsBuffer) {
    const char* text = "a-b-c";
    // Without a match the very same pointer comes back, not a copy.
    EXPECT_EQ(fmt_replace(text, "?", "+"), text);
    EXPECT_STREQ(fmt_replace(text, "-", "+"), "a+b-c");
    // The inner result is the outer call's input, so the two must not share a buffer.
    EXPECT_STREQ(fmt_replace(fmt_replace(text, "-", "++"), "-", "**"), "a++b**c");
    EXPECT_EQ(fmt_replace(text, "a", std::string(2000, 'x').c_str()), std::string(1023, 'x'));
}

TEST(Fmt, FillsPlaceholdersInTheOrderOfTheText) {
    // Names and numbers in the placeholders do not matter: "A" goes to %name and -7 to %1, as they
    // come in the text. The percent sign before the blank is no placeholder, and the third
    // argument finds none left.
    EXPECT_STREQ(fmt_human("100% sure: %name of %1.").arg("A").arg(-7).arg(1u).c_str(), "100% sure: A of -7.");
    EXPECT_STREQ(fmt_human("%n").arg(ULONG_MAX).c_str(), "18446744073709551615");
    // With the exclamation mark the result would need 1024 characters, one too many, so the
    // placeholder stays as it is.
    EXPECT_STREQ(fmt_human("%n!").arg(std::string(1023, 'x').c_str()).c_str(), "%n!");
}

TEST(Strings, ParseNumbersVersionsAndColours) {
    EXPECT_EQ(fmt_str2uint(" 42abc"), 42u);
    // UINT64_MAX stands for "no number", so 0 remains a valid result.
    EXPECT_EQ(fmt_str2uint("x1"), UINT64_MAX);
    EXPECT_EQ(str_nonce_from_hex("0xff"), 255u);
    EXPECT_EQ(str_nonce_from_hex("zz"), 0u);
    EXPECT_STREQ(str_nonce_to_hex(255), "00000000000000ff");

    int parts[3] = {};
    EXPECT_EQ(str_parse_version("2.10.7.4", parts), 0);
    // A failed parse can still store something: "3.11" replaces the 2 with 3 but leaves the 10,
    // and "4" stores nothing.
    EXPECT_EQ(str_parse_version("3.11", parts), -1);
    EXPECT_EQ(str_parse_version("4", parts), -1);
    EXPECT_THAT(parts, ElementsAre(3, 10, 7));

    float rgba[4];
    str_parse_color("#FF8000", rgba);
    // 0x80 is 128, and 128 / 255 = 0.50196081. Six digits carry no alpha, so it becomes 1.
    EXPECT_THAT(rgba, ElementsAre(1.0f, 0.50196081f, 0.0f, 1.0f));
    str_parse_color2("0000ff80", rgba);
    EXPECT_THAT(rgba, ElementsAre(0.0f, 0.0f, 1.0f, 0.50196081f));
}

TEST(Strings, SearchCutAndReplace) {
    EXPECT_EQ(str_pos("a/b/c", "/"), 1);
    EXPECT_EQ(str_rpos("a/b/c", '/'), 3);
    EXPECT_EQ(str_rpos("", '\0'), -1);
    EXPECT_STREQ(str_rtrim("abcdef", 2), "ab");
    EXPECT_EQ(str_rtrim(std::string(300, 'x').c_str(), 280), std::string(256, 'x'));

    char text[] = "k-9y=value";
    // The dash turns into a blank inside text itself, which the next line relies on. Cutting at
    // 99, beyond the end, changes nothing.
    EXPECT_STREQ(str_ascii_only(str_substr_until(text, '=')), "k 9y");
    EXPECT_STREQ(str_rtrim_inplace(str_rtrim_inplace(text, 99), 3), "k 9");

    std::string out = ">";
    // Results are appended to out. "aaaaa" holds two pairs and a rest, which gives "bba"; the
    // empty search text below matches nothing and copies "c" unchanged.
    EXPECT_EQ(str_replace("aa", "b", "aaaaa", out), 2);
    EXPECT_EQ(str_replace("", "b", "c", out), 0);
    EXPECT_EQ(out, ">bbac");

    // An empty piece after the last separator is dropped, but at least one piece comes back. The
    // separator is a pattern, as the next line shows.
    EXPECT_THAT(StringUtils::split("a,,b,", ","), ElementsAre("a", "", "b"));
    EXPECT_THAT(StringUtils::split(";a", "[,;]"), ElementsAre("", "a"));
    EXPECT_THAT(StringUtils::split(",", ","), ElementsAre(""));
    EXPECT_THAT(StringUtils::split("", ","), ElementsAre(""));
}

TEST(Utf8, MapsTheCaseOfEuropeanLetters) {
    EXPECT_STREQ(str_upper("abc-1"), "ABC-1");
    EXPECT_STREQ(str_upper("привёт ÿłάẁz €😀"), "ПРИВЁТ ŸŁΆẀZ €😀");
    EXPECT_STREQ(str_lower("ҐȚİŒ×A"), "ґțİŒ×a");

    int capitals = 0;
    // Goes through the characters below 0x2000, from 1 because 0 would end the text. Whatever has
    // a small form must come back from it unchanged, and the total pins the size of the mapping.
    for (uint32_t code = 1; code < 0x2000; ++code) {
        const std::string letter = utf8_from_charcodes(&code, 1);
        const std::string small = utf8_lower(letter.c_str());
        if (small == letter) continue;
        ++capitals;
        EXPECT_EQ(utf8_upper(small.c_str()), letter);
    }
    EXPECT_EQ(capitals, 207);
}

TEST(Utf8, ReversesCharactersAndStaysWithinACutOffText) {
    const auto reversed = [](std::string text) {
        str_rev_utf8(text.data());
        return text;
    };
    EXPECT_EQ(reversed("aб€😀"), "😀€бa");
    // An unfinished sequence moves as one piece, with its bytes in their old order.
    EXPECT_EQ(reversed("a\xF0\x9F"),
              "\xF0\x9F"
              "a");

    // 0xF0 announces four bytes, but the text ends after two. A step of the announced length would
    // land in "beyond"; the reading has to stop at the terminator.
    const char cutOff[] = "a\xF0\x9F\0beyond";
    uint32_t code = 0;
    EXPECT_EQ(utf8_len(cutOff), 2u);
    EXPECT_EQ(utf8_charcode(cutOff + 1, &code), cutOff + 3);
    EXPECT_EQ(code, 0xFFFDu);
}

TEST(Utf8, ASequenceThatEncodesNoCharacterMapsToTheReplacement) {
    // A surrogate, the first code after 0x10FFFF, and the largest one four bytes can hold.
    for (const char* noCharacter : {"\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF7\xBF\xBF\xBF"}) {
        EXPECT_STREQ(str_upper((std::string("a") + noCharacter).c_str()), "A\xEF\xBF\xBD");
    }
}

TEST(Utf8, EncodingSkipsTheByteOrderMarkAndStopsWhenFull) {
    const support::LogCapture log;
    std::vector<uint32_t> codes(301, U'ж');
    codes[0] = 0xFEFF;
    const std::string text = utf8_from_charcodes(codes.data(), codes.size());
    // The mark adds nothing, and each letter takes two bytes, so 255 of the 300 fit.
    EXPECT_EQ(text.size(), 510u);
    EXPECT_THAT(support::messages(log), ElementsAre("UTF-8 string is too long"));
}

TEST(TextDeathTest, ArgumentsThatMakeNoSenseStop) {
    float rgba[4];
    const uint32_t surrogate = 0xD800;
    EXPECT_DEATH(fmt_timer(-1), "seconds >= 0");
    EXPECT_DEATH(fmt_money(0), "value > 0");
    EXPECT_DEATH(fmt_human(std::string(1024, 'x').c_str()), "format string too large");
    EXPECT_DEATH(str_lower(std::string(300, 'x').c_str()), "len <= Capacity");
    EXPECT_DEATH(str_parse_color("#FFF", rgba), "ASSERT 'false'");
    EXPECT_DEATH(str_parse_color("#FFFFFG", rgba), "ASSERT 'false'");
    EXPECT_DEATH(utf8_from_charcodes(&surrogate, 1), "Invalid charcode");
}

}  // namespace
}  // namespace game
