/*
 * Opens the window shown after a won level and checks its stars, the life it returns, where its
 * buttons lead and how sharing is paid. The fixture's celebrate replaces any open window with a
 * new one for a level of the small chapter. Trips are recorded by the navigator, and what waits
 * for the menu is checked after arriveAtMenu. Sharing is split into startSharing, which needs the
 * window open, and finishSharing, which can also come after the window has closed.
 */
#include "windows/level/victory_wnd.h"

#include "services/facebook_helper.h"
#include "small_chapter.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Victory : public support::LevelWindowTest {
protected:
    VictoryWnd* celebrate(int number, uint32_t stars = 3, bool fromDailyQuests = false) {
        // A test may celebrate several times; clearing first keeps lookups by name from finding an
        // older window.
        stack->removeAllChildren();
        return show(VictoryWnd::create(&level(number), 4200, stars, &chapter, fromDailyQuests));
    }

    void startSharing() {
        FacebookHelper::init();
        // Login has to be in place before the tap. The share then stays pending until a test
        // reports its outcome through the listener.
        host.facebook.loggedIn = true;
        tap("btn_share");
    }

    void finishSharing() {
        host.facebook.getListener()->onSharedSuccess("");
        support::drainMainThread();
    }
};

TEST_F(Victory, PopsTheStarsThatWereEarnedOneByOne) {
    celebrate(1, 2);
    EXPECT_EQ(text("txt_score_value"), "4200");
    EXPECT_TRUE(isShown("star1"));
    // The second star waits its turn: only the first shows at once, and after 2 seconds the second
    // stands at full scale.
    EXPECT_FALSE(isShown("star2"));
    stage.run(2);
    EXPECT_TRUE(isShown("star2"));
    EXPECT_FLOAT_EQ(node("star2").getScale(), 1);
    EXPECT_FALSE(isShown("star3"));
    EXPECT_THAT(sounds.paths(), ElementsAre("sound/sfx/win.ogg"));
    EXPECT_EQ(events("level complete"), 1);
}

TEST_F(Victory, TheLifeGivenBackPaysForTheNextLevel) {
    hold(kLifeMax, 5);
    hold(kLife, 1);
    // The count goes from 1 to 0 here, back to 1 when the window opens, and to 0 again when the
    // next level starts.
    state().spendLife();
    celebrate(1);
    EXPECT_EQ(held(kLife), 1u);
    tap("btn_continue");
    // A second tap must not start another level or take another life.
    tap("btn_continue");
    ASSERT_THAT(navigator.levels, SizeIs(1));
    EXPECT_EQ(navigator.levels[0].level, &level(2));
    EXPECT_THAT(navigator.menus, IsEmpty());
    EXPECT_EQ(held(kLife), 0u);
}

TEST_F(Victory, WithoutALifeLeadsToTheLivesShop) {
    // No life was spent beforehand, so none comes back and the player still has 0. Continue then
    // goes to the menu, where the shop opens on arrival.
    celebrate(1);
    tap("btn_continue");
    ASSERT_THAT(navigator.menus, SizeIs(1));
    navigator.arriveAtMenu();
    EXPECT_THAT(openWindows(), Contains("ShopLivesWindow"));
}

TEST_F(Victory, MovesOnToTheNextChapterOnlyByContinuingFromTheLastLevel) {
    // Level 3 is the last of the chapter, so there is no next level to start.
    celebrate(3);
    tap("close_btn");
    navigator.arriveAtMenu();
    EXPECT_EQ(navigator.chaptersAdvanced, 0);

    celebrate(3);
    tap("btn_continue");
    navigator.arriveAtMenu();
    EXPECT_EQ(navigator.chaptersAdvanced, 1);
    EXPECT_THAT(navigator.levels, IsEmpty());
}

TEST_F(Victory, WithoutAChapterGoesOnToTheMenu) {
    // Without a chapter no next level can be looked up, so continuing acts as it does after a last
    // level.
    show(VictoryWnd::create(&level(1), 4200, 3, nullptr, false));
    EXPECT_EQ(events("level complete"), 0);
    tap("btn_continue");
    navigator.arriveAtMenu();
    EXPECT_EQ(navigator.chaptersAdvanced, 1);
    EXPECT_THAT(navigator.levels, IsEmpty());
}

TEST_F(Victory, ADailyQuestIsSavedAsDoneAndItsWindowReopens) {
    const DataDailyQuests quest{.id = 1, .type = EnumTypeDailyTask::WinLevel, .goal = level(1).id};
    // Both ways out of the window have to complete the quest.
    for (const char* button : {"btn_continue", "close_btn"}) {
        state().getDailyQuestsManager().load({quest});
        celebrate(1, 3, true);
        EXPECT_EQ(state().getDailyQuestsManager().getQuests().at(0).status, kQuestOpen);
        tap(button);
        // Reads the state back after a restart, so the status checked next is the saved one.
        restart();
        EXPECT_EQ(state().getDailyQuestsManager().getQuests().at(0).status, kQuestDone);
        navigator.arriveAtMenu();
        EXPECT_THAT(openWindows(), Contains("DailyQuestWindow"));
    }
    EXPECT_THAT(navigator.levels, IsEmpty());
}

TEST_F(Victory, SharingPaysOnceForEachLevel) {
    celebrate(2);
    // Kept to compare with later: a coin left attached to the button while flying off would
    // enlarge its box.
    const engine::Rect button = screenBox(node("btn_share"));
    startSharing();
    EXPECT_THAT(host.calls("facebook.share"), ElementsAre(HasSubstr("Hooray! I beat level 2 and scored 4200 points!")));
    finishSharing();
    EXPECT_EQ(held(kGold), 150u);
    EXPECT_TRUE(isShown("gold_count"));
    settle();
    EXPECT_THAT(openWindows(), ElementsAre("VictoryWindow"));
    EXPECT_FALSE(isShown("icon_gold"));
    EXPECT_LT(screenBox(node("btn_share")).size.height, 1.5f * button.size.height) << "the coin took the button along";

    celebrate(2);
    // Level 2 has already paid, so the coin is gone. Sharing again still sends an event but leaves
    // the gold at 150; level 3 offers its own reward.
    EXPECT_FALSE(isShown("icon_gold"));
    startSharing();
    finishSharing();
    EXPECT_EQ(held(kGold), 150u);
    EXPECT_EQ(events("fb share"), 2);

    celebrate(3);
    EXPECT_TRUE(isShown("icon_gold"));
}

TEST_F(Victory, ACancelledSharePaysNothing) {
    celebrate(1);
    startSharing();
    host.facebook.getListener()->onSharedCancel();
    support::drainMainThread();
    EXPECT_EQ(held(kGold), 0u);
    EXPECT_EQ(events("fb share"), 0);
}

TEST_F(Victory, AShareThatEndsAfterTheWindowIsPaidAndSaved) {
    celebrate(1);
    startSharing();
    // The window is gone before the success arrives, so the payment cannot depend on it.
    tap("close_btn");
    settle();
    finishSharing();
    EXPECT_THAT(openWindows(), IsEmpty());
    restart();
    EXPECT_EQ(held(kGold), 150u);
}

TEST_F(Victory, ThrownGemsClearThemselvesAway) {
    VictoryWnd* window = celebrate(1);
    // Children are counted before the throw, because the 30 gems are added to the window itself
    // and must remove themselves when done.
    const size_t parts = window->getChildren().size();
    window->throwStarParticle(320, -800, {255, 0, 0});
    EXPECT_EQ(window->getChildren().size(), parts + 30);
    settle();
    EXPECT_EQ(window->getChildren().size(), parts);
}

using VictoryLooks = support::LevelWindowLooksTest;

TEST_P(VictoryLooks, WithTwoStars) {
    show(VictoryWnd::create(&level(1), 128450, 2, &chapter, false));
    // Catches the burst midway; the 2 seconds after it let the stars finish.
    stage.run(0.5f);
    snapshot("victory_burst");
    stage.run(2);
    expectPresentable("victory");
}

INSTANTIATE_ON_EVERY_SCREEN(VictoryLooks);

}  // namespace
}  // namespace game
