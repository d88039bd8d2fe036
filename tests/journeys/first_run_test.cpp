// Someone starts the game for the first time.
#include "journey.h"
#include "scenes/menu/main_menu_scene.h"

namespace {

using namespace game;
using testing::ElementsAre;

class FirstRun : public support::JourneyTest {
protected:
    uint32_t starsOnMap(int slot) {
        uint32_t filled = 0;
        for (const char* star : {"/star1/fill", "/star2/fill", "/star3/fill"}) {
            if (isShown("lvl" + std::to_string(slot) + star)) ++filled;
        }
        return filled;
    }
};

TEST_F(FirstRun, FromTheSplashToTheFirstStarsOnTheMap) {
    // The splash, and a gift for coming.
    launch();
    ASSERT_TRUE(runUntil([this] { return isShown("txt_loading"); }));
    EXPECT_NE(scene<LoadScene>(), nullptr);
    awaitWindow("DailyGiftWindow");
    EXPECT_TRUE(isShown("day1/current"));
    EXPECT_EQ(text("gold_count"), "500");
    press("btn_get");
    EXPECT_EQ(text("gold_count"), "550");
    EXPECT_EQ(text("lives_count"), "5/5");

    // Only the first level is open.
    press("lvl2");
    EXPECT_TRUE(isOnMap());
    enterLevel(1);
    EXPECT_EQ(lives(), 4u);

    // Its goals, a greeting, and a tutorial that takes no move but its own.
    awaitWindow("LevelGoalsWindow");
    awaitWindow("StoryWindow");
    ASSERT_TRUE(player.waitForTurn());
    const GridData& board = player.grid().board();
    const uint32_t moves = board.getMoves();
    const auto stray = std::ranges::find_if(board.getPossibleMoves(), [&](const Move& move) {
        return !board.isTutorialCell(move.from->getPosition()) && !board.isTutorialCell(move.to->getPosition());
    });
    ASSERT_NE(stray, board.getPossibleMoves().end());
    player.swap(stray->from->getPosition(), stray->to->getPosition());
    settle();
    EXPECT_EQ(board.getMoves(), moves);

    // Victory gives the life back, and gold for the stars.
    ASSERT_TRUE(playLevel());
    EXPECT_FALSE(board.isTutorial());
    press("btn_ok");
    awaitWindow("VictoryWindow");
    EXPECT_EQ(text("txt_score_value"), std::to_string(board.getScore()));
    EXPECT_EQ(lives(), 5u);
    const uint32_t earned = stars(1);
    ASSERT_GE(earned, 1u);
    EXPECT_EQ(gold(), 550 + 10 * earned);

    // The next level is given up after a move, which costs the life.
    pressForLevel("btn_continue");
    ASSERT_TRUE(player.waitForTurn());
    EXPECT_THAT(text("txt_level_num"), testing::EndsWith(" 2"));
    ASSERT_TRUE(player.playTurn());
    press("btn_settings");
    press("btn_end");
    EXPECT_THAT(openWindows(), ElementsAre("HudMain", "FailWindow"));
    pressForMenu("close_btn");
    EXPECT_EQ(text("lives_count"), "4/5");

    // The map shows it all, now and after a restart, and offers no second gift.
    for (const bool restarted : {false, true}) {
        if (restarted) expectSavedAndNoErrors();
        EXPECT_TRUE(isOnMap());
        EXPECT_TRUE(isShown("lvl1/passed"));
        EXPECT_TRUE(isShown("lvl2/current"));
        EXPECT_TRUE(isShown("lvl3/blocked"));
        EXPECT_EQ(starsOnMap(1), earned);
        EXPECT_EQ(starsOnMap(2), 0u);
        EXPECT_EQ(text("txt_ss"), std::to_string(earned) + "/60");
    }
}

TEST_F(FirstRun, AWinCountsThoughTheGameIsClosedBeforeItsWindowsCome) {
    launchToMap();
    enterLevel(1);
    ASSERT_TRUE(player.playToEnd());

    expectSavedAndNoErrors();
    EXPECT_TRUE(isShown("lvl2/current"));
    EXPECT_EQ(text("lives_count"), "5/5");
}

TEST_F(FirstRun, TheBackKeyAsksBeforeItEndsTheGame) {
    launchToMap();
    pressBack();
    awaitWindow("QuitWindow");
    press("close_btn");
    EXPECT_TRUE(isOnMap());

    pressBack();
    awaitWindow("QuitWindow");
    tap("btn_exit");
    EXPECT_FALSE(isRunning());

    launchToMenu();
    EXPECT_EQ(text("gold_count"), "550");
    expectSavedAndNoErrors();
}

}  // namespace
