/*
 * Opens the defeat window for levels of a small chapter and follows its buttons to the menu,
 * another try, the lives shop or a skip past the level. The navigator only records where the game
 * wants to go: tests read its lists and call arriveAtMenu() to run what waits for the menu. Where
 * saving matters, restart() comes before the check, so that only what was saved counts.
 */
#include "windows/level/fail_wnd.h"

#include "records/economy/remote_config.h"
#include "small_chapter.h"

namespace game {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

// Lists the whole chapter as skippable in the remote configuration's default entry. It has to come
// before the window is created if the skip button is to be offered.
void allowSkipping(const ConfChapter& chapter) {
    support::editConfig<ConfFirebase>("@config/firebase_default").skippable_levels = chapter.levels;
}

class Defeat : public support::LevelWindowTest {
protected:
    void lose(int number, bool fromDailyQuests = false) {
        // Clears the previous window first, so that a button looked up by name belongs to the new
        // one.
        stack->removeAllChildren();
        show(FailWnd::create(&level(number), fromDailyQuests));
    }
};

TEST_F(Defeat, ClosingSavesAndReturnsToTheMenu) {
    lose(1);
    EXPECT_EQ(events("level failed"), 1);
    // The gold is added after the window has opened, so finding it after the restart proves that
    // closing saved the game.
    hold(kGold, 7);
    tap("close_btn");
    EXPECT_THAT(navigator.menus, SizeIs(1));
    restart();
    EXPECT_EQ(held(kGold), 7u);
}

TEST_F(Defeat, AnotherTryCostsOneLife) {
    hold(kLife, 3);
    lose(2, true);
    tap("btn_continue");
    // The second tap must be lost: three lives become two, not one, and a single start is
    // recorded.
    tap("btn_continue");
    EXPECT_EQ(held(kLife), 2u);
    ASSERT_THAT(navigator.levels, SizeIs(1));
    EXPECT_EQ(navigator.levels[0].level, &level(2));
    EXPECT_TRUE(navigator.levels[0].fromDailyQuests);
}

TEST_F(Defeat, WithoutALifeLeadsToTheLivesShop) {
    allowSkipping(chapter);
    for (const char* button : {"btn_continue", "btn_skip"}) {
        lose(1);
        // The list would otherwise keep the entry from the round before.
        navigator.menus.clear();
        tap(button);
        ASSERT_THAT(navigator.menus, SizeIs(1));
        // The shop is not opened over the lost level but once the menu has been reached.
        navigator.arriveAtMenu();
        EXPECT_THAT(openWindows(), Contains("ShopLivesWindow"));
    }
    EXPECT_THAT(navigator.levels, IsEmpty());
    EXPECT_FALSE(state().isLevelSkipped(level(1)));
}

TEST_F(Defeat, OffersToSkipOnlyAListedLevelThatIsNotYetPassed) {
    lose(1);
    EXPECT_FALSE(isShown("btn_skip"));

    allowSkipping(chapter);
    // Three levels in three states: the first is open, the second won, the third already counted
    // as skipped. Only the first may still be skipped.
    win(level(2));
    state().getLimits().inc({LimitKind::SkippedLevel, level(3).id});
    for (int number : {1, 2, 3}) {
        lose(number);
        EXPECT_EQ(isShown("btn_skip"), number == 1) << number;
    }
}

TEST_F(Defeat, SkippingStartsTheNextLevelAndIsSaved) {
    allowSkipping(chapter);
    // Skipping needs a life in hand; without one the button leads to the shop.
    hold(kLife, 1);
    lose(1);
    tap("btn_skip");
    ASSERT_THAT(navigator.levels, SizeIs(1));
    EXPECT_EQ(navigator.levels[0].level, &level(2));
    restart();
    EXPECT_TRUE(state().isLevelSkipped(level(1)));
}

TEST_F(Defeat, SkippingTheLastLevelPaysItsSilentRewardAndMovesOn) {
    allowSkipping(chapter);
    ConfReward& key = level(3).stages[0].reward_silent.emplace_back();
    // With 'p' equal to 'p_max' the test counts on the reward being paid, exactly one piece.
    key.p = key.p_max = key.amount = 1;
    key.proto_id = kMaterial;
    lose(3);
    tap("btn_skip");
    // There is no fourth level to start, so the chapter moves on when the menu is reached.
    navigator.arriveAtMenu();
    EXPECT_EQ(navigator.chaptersAdvanced, 1);
    restart();
    EXPECT_TRUE(state().isLevelSkipped(level(3)));
    EXPECT_EQ(held(kMaterial), 1u);
}

using DefeatLooks = support::LevelWindowLooksTest;

TEST_P(DefeatLooks, WithASkip) {
    allowSkipping(chapter);
    show(FailWnd::create(&level(1), false));
    // One picture of the opening animation at its start, then the window at rest after two
    // seconds.
    snapshot("fail_start");
    stage.run(2);
    expectPresentable("fail");
}

INSTANTIATE_ON_EVERY_SCREEN(DefeatLooks);

}  // namespace
}  // namespace game
