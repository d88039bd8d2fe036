/*
 * Checks the currency bar by changing the stocks, the clock or the menu flag, letting a frame run,
 * and then reading the bar's texts and the windows it opened. Changed values show after a frame,
 * so the tests step the stage between a change and its check. The countdowns are reckoned from the
 * restore time that the game itself reports.
 */
#include "windows/shop/upper_bar_wnd.h"

#include "services/firebase_helper.h"
#include "support/windows/shop_test.h"
#include "windows/menu/settings_wnd.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CurrencyBar : public support::ShopTest {
protected:
    // The member initialisers below run before this body, so the bar is already on the stage for
    // this first frame.
    CurrencyBar() { stage.step(); }

    void passSeconds(uint32_t seconds) {
        wait(seconds);
        stage.step();
    }

    const uint32_t period = FirebaseHelper::getLifeRestoreTime();
    UpperBarWnd* bar = stage.add(UpperBarWnd::create());
};

TEST_F(CurrencyBar, FollowsTheStocksFromFrameToFrame) {
    EXPECT_EQ(text("gold_count"), "1000");
    EXPECT_EQ(text("lives/lives_count"), "2/5");
    hold(kGold, 1234567);
    hold(kMaterial, 42);
    hold(kLife, 7);
    stage.step();
    EXPECT_EQ(text("gold_count"), "1234567");
    EXPECT_EQ(text("resources_count"), "42");
    EXPECT_EQ(text("lives_count"), "7/5");
    EXPECT_FALSE(isShown("lives_tt"));
    expectPresentable("bar");
}

TEST_F(CurrencyBar, CountsDownToTheNextLifeAndGrantsItASecondLater) {
    // This leaves 61 seconds, shown as 00:01:01. Once they have passed, the countdown is hidden
    // while the count is still 2; the life comes one second later, and the countdown starts anew
    // because 3 is below 5.
    passSeconds(period - 61);
    EXPECT_EQ(text("lives_tt"), "00:01:01");
    passSeconds(61);
    EXPECT_FALSE(isShown("lives_tt"));
    EXPECT_EQ(text("lives_count"), "2/5");
    passSeconds(1);
    EXPECT_TRUE(isShown("lives_tt"));
    EXPECT_EQ(text("lives_count"), "3/5");
}

TEST_F(CurrencyBar, LivesThatFellDueWhileTheGameWasOffComeWithTheNextBar) {
    // Closed first, so that this bar does not grant the lives while the time passes.
    bar->onClose();
    passSeconds(2 * period + 10);
    restart();
    EXPECT_EQ(held(kLife), 2u);

    const int before = saves();
    stage.add(UpperBarWnd::create());
    // Two periods and 10 seconds make 2 + 2 = 4 lives, granted in a single save. The 10 spare
    // seconds count towards the next life.
    EXPECT_EQ(held(kLife), 4u);
    EXPECT_EQ(saves(), before + 1);
    restart();
    EXPECT_EQ(held(kLife), 4u);
    EXPECT_EQ(state().getTimeToRegenOneLife(), period - 10);
}

TEST_F(CurrencyBar, UnlimitedLivesReplaceTheCountItsButtonAndItsCountdown) {
    ASSERT_TRUE(isShown("lives_tt"));
    hold(kUnlimitedLives, 1);
    passSeconds(1);
    EXPECT_EQ(text("lives_timer"), "23:59:59");
    for (const char* part : {"lives_count", "btn_lives", "lives_tt"}) EXPECT_FALSE(isShown(part)) << part;

    passSeconds(support::kDay);
    EXPECT_FALSE(isShown("lives_timer"));
    EXPECT_TRUE(isShown("btn_lives"));
    EXPECT_EQ(text("lives_count"), "5/5");
}

TEST_F(CurrencyBar, WaitsStampedWhileTheClockStoodDecadesAheadShowAsTheLongestThatFits) {
    state().getWorld().player.energy_regen_time = support::kStartTime + support::kDecadesAhead;
    stage.step();
    // 596523 hours, 14 minutes and 7 seconds are 2147483647 seconds, the largest signed 32-bit
    // value.
    EXPECT_EQ(text("lives_tt"), "596523:14:07");
    whileClockIsAhead([] { hold(kUnlimitedLives, 1); });
    stage.step();
    EXPECT_EQ(text("lives_timer"), "596523:14:07");
}

TEST_F(CurrencyBar, OpensEachShopOnceOnTheMenusStack) {
    navigator.inMenu = true;
    // The second tap on "btn_gold" adds no second bank window.
    for (const char* part : {"heart", "lives", "btn_gold", "btn_gold", "btn_lives"}) tap(part);
    EXPECT_THAT(openWindows(), ElementsAre("BankWindow", "ShopLivesWindow"));
    EXPECT_EQ(touchesBeneath, 0);
}

TEST_F(CurrencyBar, OutsideTheMenuItUsesTheOutermostStack) {
    // The fixture puts the bar straight on the stage, so the outermost stack is the bar's own and
    // the list stays empty. After a push, the stack that the bar stands on is the outermost, and
    // the bank joins it there.
    tap("btn_gold");
    settle();
    EXPECT_THAT(openWindows(), IsEmpty());
    EXPECT_NEAR(screenBox(*bar->getRootStackNode()->getChildren().at(0)->getChildByName("asset")).center().y, 480, 1);

    bar->onClose();
    push(UpperBarWnd::create());
    tap("btn_gold");
    EXPECT_THAT(openWindows(), ElementsAre("UpperBar", "BankWindow"));
}

TEST_F(CurrencyBar, TheSettingsGoOnItsOwnStackEvenInTheMenu) {
    navigator.inMenu = true;
    tap("btn_settings");
    EXPECT_THAT(openWindows(), IsEmpty());
    ASSERT_EQ(bar->getRootStackNode()->getChildren().size(), 1u);
    EXPECT_TRUE(dynamic_cast<SettingsWnd*>(&*bar->getRootStackNode()->getChildren().front()));
}

TEST_F(CurrencyBar, LetsOtherTouchesThrough) {
    tap("resources_count");
    stage.tap({320, 480});
    EXPECT_EQ(touchesBeneath, 2);
}

TEST_F(CurrencyBar, FadesInWhenShown) {
    bar->onShow();
    stage.run(0.7f);
    // Half of 255, with some room for the length of a frame.
    EXPECT_NEAR(bar->getContent()->getOpacity(), 128, 6);
    EXPECT_THAT(sounds.paths(), IsEmpty());
}

}  // namespace
}  // namespace game
