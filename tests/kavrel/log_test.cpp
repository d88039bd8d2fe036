/*
 * Checks the layout of a log line, the ring that collects lines in memory, and the assertions that
 * log and then end the process. The line tests compare whole lines, which the wall clock set
 * beforehand makes predictable. The assertion tests need a child process each, and match what it
 * writes to stderr along with its exit code.
 */
#include "kavrel/log.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <ctime>

#include "runtime/wall_clock.h"
#include "support/kavrel/log_messages.h"

namespace game {
namespace {

using namespace testing;

TEST(Log, ALineHasTheLocalTimeTheLevelAndTheShortFileName) {
    // -1 leaves it to mktime whether summer time applies, so the line shows 9:05:07 in any time
    // zone. The 23 ms are added after the conversion to milliseconds.
    tm morning{.tm_sec = 7, .tm_min = 5, .tm_hour = 9, .tm_mday = 15, .tm_year = 120, .tm_isdst = -1};
    runtime::setWallClock(std::chrono::milliseconds(std::mktime(&morning) * 1000 + 23));
    const support::LogCapture captured;
    log(LogLevel::Warning, "a/b/board", 42, "%d left", 3);
    // Of the 300 characters 255 remain.
    log(LogLevel::Trace, "board", 1, "%s", std::string(300, 'x').c_str());
    EXPECT_THAT(captured.lines(), ElementsAre("9:05:07.023 1 [WRN] (board:42) 3 left",
                                              "9:05:07.023 1 [TRC] (board:1) " + std::string(255, 'x')));
}

TEST(Log, TheRingKeepsTheLatestLinesOldestFirst) {
    const support::LogCapture platform;
    KAVREL_INFO("before");
    log_set_target(kLogToRing);
    for (int line = 1; line < 200; ++line) KAVREL_INFO("line %d.", line);
    KAVREL_INFO("%s", std::string(300, 'x').c_str());

    std::string ring;
    log_get_buffer(ring);
    EXPECT_EQ(std::ranges::count(ring, '\n'), 196);
    EXPECT_THAT(ring.substr(0, ring.find('\n')), EndsWith("line 5."));
    EXPECT_THAT(ring.substr(ring.find("line 199.\n") + 10), AllOf(SizeIs(255), EndsWith("x\n")));
    // While the ring is the target, nothing reaches the platform's log.
    EXPECT_THAT(support::messages(platform), ElementsAre("before"));
}

TEST(AssertionDeathTest, ReportsAndEndsTheProcessInOrder) {
    int value = 0;
    EXPECT_EQ(error_check_ret(0, "f", 1), 0);
    EXPECT_EQ(error_check_ptr_ex(&value, "f", 1), &value);

    const ExitedWithCode failure(EXIT_FAILURE);
    EXPECT_EXIT(error_check_assert("a < b", "dir/f", 7), failure, "ERR.*ASSERT 'a < b'\\(dir/f@7\\)");
    EXPECT_EXIT(KAVREL_ASSERT_EX(value > 0, "got %d", value), failure, "ASSERT 'value > 0'.* got 0");
    EXPECT_EXIT(error_check_ret(-2, "f", 7), failure, "Return error:-2, f@7\n.*ASSERT 'false'");
    EXPECT_EXIT(error_check_ptr_ex(nullptr, "f", 7), failure, "NULL ptr error:f@7\n.*ASSERT 'false'");
}

TEST(AssertionDeathTest, ACallbackThatAssertsIsNotEnteredAgain) {
    // The callback asserts again from within an assertion. The pattern below allows exactly two
    // lines, outer and inner, so the second assertion must end the process without another call.
    error_set_assert_callback([](const char* file, int line, const char*) { error_check_assert("inner", file, line); });
    EXPECT_EXIT(error_check_assert("outer", "f", 7), ExitedWithCode(EXIT_FAILURE),
                "'outer'[^\n]*\n[^\n]*'inner'\\(f@7\\)\n$");
}

}  // namespace
}  // namespace game
