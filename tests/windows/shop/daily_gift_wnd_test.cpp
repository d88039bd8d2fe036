/*
 * Checks the daily gift from both sides: the calendar in the game state that decides which day is
 * due, and the window that shows five days and pays one. The fixture gives each day a different
 * number of hammers, so the amount paid tells which day was taken. Calendar tests go through
 * visitAfter, which moves the clock and restarts the game, while window tests create the window
 * for a chosen day directly and bypass the calendar.
 */
#include "windows/shop/daily_gift_wnd.h"

#include "support/windows/shop_test.h"

namespace game {
namespace {

using support::kDay;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Day N gives N hammers.
class DailyGift : public support::ShopTest {
protected:
    DailyGift() {
        rewards.assign(5, {});
        for (uint32_t index = 0; index < rewards.size(); ++index) {
            rewards[index].proto_id = support::kHammer;
            // Index 0 is day 1 and gives 1 hammer, index 4 is day 5 and gives 5.
            rewards[index].amount = index + 1;
        }
    }

    /// Starts the game after that long, and takes the gift if one is due. Gives what it paid.
    uint32_t visitAfter(uint32_t seconds) {
        wait(seconds);
        restart();
        // Counted after the restart and before the gift, so the difference is what this one visit
        // paid.
        const uint32_t before = held(support::kHammer);
        uint32_t day = state().getDailyGiftDay();
        // The menu asks every frame, and a calendar that starts over answers the second time.
        if (day == 0) day = state().getDailyGiftDay();
        // Day 0 means that no gift is due, and the visit then pays 0.
        if (day == 0) return 0;
        show(DailyGiftWnd::create(day));
        tap("btn_get");
        settle();
        // A second restart makes the count come from the save, so a gift that was not saved would
        // show as 0.
        restart();
        return held(support::kHammer) - before;
    }

    // Names come back in the order of the list below, which is the order the expectations must
    // use.
    std::vector<std::string> partsShown(const std::string& day) {
        std::vector<std::string> shown;
        for (const char* part : {"passed", "current", "future", "c", "icon", "txt_am"}) {
            if (isShown(day + "/" + part)) shown.emplace_back(part);
        }
        return shown;
    }

    std::vector<ConfReward>& rewards = support::editConfig<ConfDailyBonus>("@config/daily_bonus").rewards;
};

TEST_F(DailyGift, TheCalendarRunsFiveDaysWrapsAndStartsOverAfterAMissedDay) {
    std::vector<uint32_t> paid;
    // Half a day after the first gift is too early and pays 0. Each full day then moves on by one,
    // day 5 wraps to day 1, and the last pause of more than two days drops the run that stood at
    // day 2 back to day 1.
    for (uint32_t pause : {0u, kDay / 2, kDay, kDay, kDay, kDay, kDay, kDay, 2 * kDay + 1}) {
        paid.push_back(visitAfter(pause));
    }
    EXPECT_THAT(paid, ElementsAre(1, 0, 2, 3, 4, 5, 1, 2, 1));
}

TEST_F(DailyGift, DaysAreMarkedAsPassedTodayOrToCome) {
    // A single piece is shown without its amount, so day 5 has an icon but no txt_am below.
    rewards[4].amount = 1;
    show(DailyGiftWnd::create(3));
    EXPECT_THAT(partsShown("day2"), ElementsAre("passed", "c"));
    EXPECT_THAT(partsShown("day3"), ElementsAre("current", "icon", "txt_am"));
    EXPECT_THAT(partsShown("day4"), ElementsAre("future", "icon", "txt_am"));
    EXPECT_THAT(partsShown("day5"), ElementsAre("future", "icon"));
    EXPECT_EQ(text("day4/txt_day"), "Day 4");
    EXPECT_EQ(text("day4/txt_am"), "4");
    EXPECT_TRUE(pictures(node("day3/icon"), support::kHammer));
    // A picture of a day to come is visible but inactive.
    EXPECT_FALSE(dynamic_cast<EntityNode&>(node("day4/icon")).isActive());
}

TEST_F(DailyGift, ASecondTapDoesNotPayAgain) {
    show(DailyGiftWnd::create(2));
    tap("btn_get");
    // One frame only, so the second tap comes while the first is still being carried out. Day 2
    // must give 2 hammers, not 4.
    stage.step();
    tap("btn_get");
    EXPECT_EQ(held(support::kHammer), 2u);
}

TEST_F(DailyGift, TheBackKeyLeavesTheGiftUntaken) {
    show(DailyGiftWnd::create(2))->onBackPressed();
    settle();
    EXPECT_THAT(openWindows(), IsEmpty());
    EXPECT_EQ(held(support::kHammer), 0u);
}

TEST_F(DailyGift, AGiftWithoutDataIsLoggedAndPaysNothing) {
    // Day 5 now has no entry at all, and day 4 has one whose stock does not exist. Both windows
    // must still close on the button.
    rewards.pop_back();
    rewards[3].proto_id = support::kUnknownStock;
    for (uint32_t day : {4, 5}) {
        show(DailyGiftWnd::create(day));
        tap("btn_get");
        settle();
        EXPECT_THAT(openWindows(), IsEmpty());
    }
    EXPECT_THAT(log.errors(), Not(IsEmpty()));
    EXPECT_EQ(held(support::kHammer) + held(support::kUnknownStock), 0u);
}

}  // namespace
}  // namespace game
