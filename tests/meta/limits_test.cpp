/*
 * Exercises the usage counters that cap repeated actions, and the gift calendar. A counter is
 * addressed by kind and argument, takes its maximum and time to live from a config rule, and is
 * stamped with the wall clock so that it can expire once full. Tests edit the rule, fill the
 * counter, move the clock and query again; some queries change the state themselves, so their
 * order matters.
 */
#include <gmock/gmock.h>

#include "runtime/wall_clock.h"
#include "support/meta/meta_game.h"
#include "support/runtime/log_capture.h"

namespace game {
namespace {

using namespace support;

constexpr LimitId kVideo{LimitKind::LifeVideo};

struct Limits : testing::Test, MetaGame {
    Limits() { addSmallEconomy(); }

    static GameLimits& limits() { return state().getLimits(); }
    // Rules are handed out as const, and the cast lets a test edit the very record the limits
    // read. The pointer is dereferenced unchecked, so the kind must have a rule.
    static ConfLimit& videoRule() { return const_cast<ConfLimit&>(*GameLimits::getConf(kVideo.id)); }
};

TEST_F(Limits, CountEachArgumentBetweenZeroAndTheMaximum) {
    videoRule().max = 3;
    EXPECT_EQ(limits().left(kVideo), 3u);
    EXPECT_TRUE(limits().is_max(kVideo));
    EXPECT_EQ(limits().add(kVideo, 5), 3u);
    EXPECT_FALSE(limits().incIfNotReached(kVideo));
    // Argument 7 has a counter of its own, so the full one above does not block it.
    EXPECT_TRUE(limits().incIfNotReached({kVideo.id, 7}));
    EXPECT_EQ(limits().add(kVideo, -9), 0u);
    EXPECT_EQ(limits().left({kVideo.id, 7}), 2u);
}

TEST_F(Limits, AFullCounterExpiresOneSecondAfterItsTimeEvenAcrossARestart) {
    limits().inc(kVideo);
    state().save();
    wait(100);
    restart();
    EXPECT_EQ(limits().getSecondsBeforeExpired(kVideo), kDay - 100);
    EXPECT_EQ(limits().getSecondsAfterExpired(kVideo), 0u);

    wait(kDay - 100);
    // At exactly one day the counter still holds; it takes one second more to expire, after which
    // its data is gone.
    EXPECT_TRUE(limits().reached(kVideo));
    wait(1);
    EXPECT_EQ(limits().getSecondsAfterExpired(kVideo), 1u);
    EXPECT_FALSE(limits().reached(kVideo));
    EXPECT_EQ(limits().getData(kVideo), nullptr);
}

TEST_F(Limits, OnlyAFullCounterWithATimeToLiveExpires) {
    // A time to live of 0 or -1 never expires, while -2 does. One use out of two is not full and
    // stays as well.
    const struct {
        uint32_t max;
        int32_t ttl;
        bool survives;
    } cases[] = {{1, 0, true}, {1, -1, true}, {2, 10, true}, {1, 10, false}, {1, -2, false}};
    for (const auto& [max, ttl, survives] : cases) {
        // Without this, a counter that survived one case would carry its use into the next.
        limits().resetAll();
        videoRule().max = max;
        videoRule().ttl = ttl;
        limits().inc(kVideo);
        wait(kDay);
        EXPECT_EQ(limits().updateTTL(kVideo) != nullptr, survives) << max << " " << ttl;
    }
}

TEST_F(Limits, AFullCounterGoesByTheTrueTimeSinceItsStampHoweverFarTheClockWasOff) {
    // This is 2147483708 seconds, too many for a signed 32-bit integer, so a narrowed difference
    // would change its sign.
    constexpr int64_t kPastAnInt = (int64_t{1} << 31) + 60;
    // A stamp from the future lengthens the wait by its lead. In the third case that makes
    // 4294967195 + 2147483647 = 6442450842 seconds, which is reported as UINT32_MAX.
    const struct {
        int64_t stamped;  ///< The clock's reading, in seconds, when the counter was filled.
        int64_t now;
        int32_t ttl;
        bool reached;
        uint32_t before;  ///< Seconds until it expires.
    } cases[] = {
        {kStartTime + kPastAnInt, kStartTime, kDay, true, kDay + kPastAnInt},  // Stamped while the clock was ahead.
        {kStartTime, kStartTime + kPastAnInt, kDay, false, 0},                 // Stamped some seventy years ago.
        {UINT32_MAX, 100, INT32_MAX, true, UINT32_MAX},                        // Longer than the wait can say.
        {kStartTime + kDecadesAhead, kStartTime, kDay, true, kDay + kDecadesAhead},
    };
    for (const auto& [stamped, now, ttl, reached, before] : cases) {
        limits().resetAll();
        videoRule().ttl = ttl;
        runtime::setWallClock(std::chrono::seconds(stamped));
        limits().inc(kVideo);
        runtime::setWallClock(std::chrono::seconds(now));
        EXPECT_EQ(limits().getSecondsBeforeExpired(kVideo), before) << stamped << " " << now;
        EXPECT_EQ(limits().reached(kVideo), reached) << stamped << " " << now;
    }
}

TEST_F(Limits, AddingToAnExpiredCounterLeavesItFullAndStampedAnew) {
    videoRule().max = 3;
    limits().add(kVideo, 3);
    wait(kDay + 1);
    // The count stays at the maximum of 3 instead of restarting at 1, and the new stamp begins
    // another full day.
    limits().inc(kVideo);
    EXPECT_THAT(limits().save(), testing::ElementsAre(DataLimit{89, 0, 3, kStartTime + kDay + 1, kDay, 3}));
}

TEST_F(Limits, AKindWithoutARuleIsLoggedAndAllowsOneUse) {
    constexpr LimitId kUnknown{LimitKind{1234}};
    LogCapture log;
    EXPECT_TRUE(limits().incIfNotReached(kUnknown));
    EXPECT_FALSE(limits().incIfNotReached(kUnknown));
    EXPECT_FALSE(log.lines("1234").empty());
}

TEST_F(Limits, TheGiftCalendarRunsFiveDaysAndStartsOver) {
    // The first request of a day returns its number and uses it up; another one second before the
    // day is over gives 0.
    for (uint32_t day = 1; day <= 5; ++day) {
        EXPECT_EQ(state().getDailyGiftDay(), day);
        wait(kDay - 1);
        EXPECT_EQ(state().getDailyGiftDay(), 0u);
        wait(1);
    }
    // After the fifth day one request returns 0 and resets the calendar, and only the next one
    // gives day 1.
    EXPECT_EQ(state().getDailyGiftDay(), 0u);
    EXPECT_EQ(state().getDailyGiftDay(), 1u);
}

TEST_F(Limits, AMissedDayRestartsTheGiftCalendar) {
    state().getDailyGiftDay();
    // One second under two days still continues with day 2, whereas a full two days count as a
    // miss.
    wait(2 * kDay - 1);
    EXPECT_EQ(state().getDailyGiftDay(), 2u);
    wait(2 * kDay);
    EXPECT_EQ(state().getDailyGiftDay(), 0u);
    EXPECT_EQ(state().getDailyGiftDay(), 1u);
}

}  // namespace
}  // namespace game
