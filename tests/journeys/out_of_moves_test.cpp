// Someone is stuck on a level that cannot be won.
#include "journey.h"
#include "windows/level/game_hud.h"
#include "windows/level/moves_ended_wnd.h"

namespace {

using namespace game;
using namespace std::chrono_literals;
using support::MetaGame;
using testing::StartsWith;

constexpr uint32_t kLevel = 18;

class OutOfMoves : public support::JourneyTest {
protected:
    OutOfMoves() {
        startAt(kLevel);
        makeHopeless(kLevel, 1);
    }

    void runOutOfMoves() {
        ASSERT_FALSE(playLevel());
        ASSERT_EQ(onTop(), "MovesEndedWindow");
    }

    /// Up to the window of the defeat.
    void lose() {
        runOutOfMoves();
        press("close_btn");
        ASSERT_EQ(onTop(), "FailWindow");
    }

    void watchVideo(std::string_view button) {
        tap(button);
        run(3);
    }

    std::string movesShown() {
        EXPECT_TRUE(player.waitForTurn());
        return player.grid().hud().getMoves()->getString();
    }
};

TEST_F(OutOfMoves, AVideoThenGoldThenNoMore) {
    enterLevel(kLevel);
    runOutOfMoves();

    // The video is free, but rationed.
    watchVideo("btn_watch");
    EXPECT_EQ(movesShown(), std::to_string(MovesEndedWnd::kVideoMoves));
    EXPECT_EQ(gold(), 550u);
    runOutOfMoves();
    EXPECT_THAT(text("btn_watch/btn_text"), StartsWith("00:14:"));
    watchVideo("btn_watch");
    EXPECT_EQ(onTop(), "MovesEndedWindow");

    // Gold buys five moves at a time, until it runs short.
    for (const uint32_t left : {350, 150}) {
        press("btn_buy");
        EXPECT_EQ(movesShown(), "5");
        EXPECT_EQ(gold(), left);
        runOutOfMoves();
    }
    press("btn_buy");
    EXPECT_EQ(onTop(), "BankWindow");
    press("close_btn");

    // All of it was one attempt.
    press("close_btn");
    EXPECT_EQ(onTop(), "FailWindow");
    pressForMenu("close_btn");
    EXPECT_EQ(text("lives_count"), "4/5");
    EXPECT_EQ(text("gold_count"), "150");
    EXPECT_TRUE(isShown("lvl18/current"));
    expectSavedAndNoErrors();
}

TEST_F(OutOfMoves, AVideoThatEndsAfterTheOfferWasDeclinedRevivesNothing) {
    host().script(Request::Video).delaySeconds = 2;
    enterLevel(kLevel);
    runOutOfMoves();
    tap("btn_watch");
    press("close_btn");
    run(5);
    EXPECT_EQ(onTop(), "FailWindow");
    EXPECT_TRUE(player.grid().isEnd());

    pressForLevel("btn_continue");
    EXPECT_EQ(movesShown(), "1");
    expectSavedAndNoErrors();
}

TEST_F(OutOfMoves, RetriesUseUpTheLivesAndTheShopGivesThemBack) {
    enterLevel(kLevel);
    for (uint32_t left = 4; left > 0; --left) {
        EXPECT_EQ(lives(), left);
        lose();
        pressForLevel("btn_continue");
    }
    lose();
    pressForMenu("btn_continue");
    ASSERT_EQ(onTop(), "ShopLivesWindow");
    EXPECT_EQ(text("lives_count"), "0/5");

    // A video is good for one more attempt.
    watchVideo("item3/btn_buy");
    EXPECT_EQ(text("lives_count"), "1/5");
    press("close_btn");
    enterLevel(kLevel);
    lose();
    pressForMenu("close_btn");

    // The map sends the player back to the shop, where only gold helps now.
    press("lvl18");
    ASSERT_EQ(onTop(), "ShopLivesWindow");
    watchVideo("item3/btn_buy");
    EXPECT_EQ(text("lives_count"), "0/5");
    press("item1/btn_buy");
    press("btn_get");
    EXPECT_TRUE(isOnMap());
    EXPECT_EQ(text("lives_count"), "5/5");
    EXPECT_EQ(text("gold_count"), "250");
    expectSavedAndNoErrors();
}

TEST_F(OutOfMoves, LivesGrowBackWhetherOrNotTheGameRuns) {
    enterLevel(kLevel);
    for (int retries = 0; retries < 3; ++retries) {
        lose();
        pressForLevel("btn_continue");
    }
    lose();
    pressForMenu("close_btn");
    EXPECT_EQ(text("lives_count"), "1/5");
    EXPECT_THAT(text("lives_tt"), StartsWith("00:19:"));

    wait(20min);
    step();
    EXPECT_EQ(text("lives_count"), "2/5");

    quit();
    wait(45min);
    launchToMap();
    EXPECT_EQ(text("lives_count"), "4/5");
    EXPECT_THAT(text("lives_tt"), StartsWith("00:14:"));

    wait(5h);
    step();
    EXPECT_EQ(text("lives_count"), "5/5");
    EXPECT_FALSE(isShown("lives_tt"));
    expectSavedAndNoErrors();
}

TEST_F(OutOfMoves, UnlimitedLivesLastADay) {
    MetaGame::hold(kLife, 0);
    press("lvl18");
    press("item2/btn_buy");
    EXPECT_EQ(onTop(), "BuyCompleteWindow");
    returnToMap();
    EXPECT_THAT(text("lives_timer"), StartsWith("23:59:"));
    EXPECT_FALSE(isShown("lives_count"));

    // Attempts need no life, and a win brings none.
    enterLevel(kLevel);
    lose();
    makeEasy(kLevel, 1);
    pressForLevel("btn_continue");
    ASSERT_TRUE(playLevel());
    returnToMap();
    EXPECT_EQ(lives(), 0u);

    // The day goes on while the game is closed, and ordinary lives grow back meanwhile.
    quit();
    wait(23h);
    launchToMap();
    EXPECT_THAT(text("lives_timer"), StartsWith("00:5"));
    enterLevel(kLevel);
    EXPECT_EQ(lives(), 5u);

    // It ends in the middle of an attempt, so the next one costs a life again.
    wait(1h);
    returnToMap();
    EXPECT_FALSE(isShown("lives_timer"));
    EXPECT_EQ(text("lives_count"), "5/5");
    enterLevel(kLevel);
    returnToMap();
    EXPECT_EQ(text("lives_count"), "4/5");
    expectSavedAndNoErrors();
    EXPECT_FALSE(isShown("lives_timer"));
}

TEST_F(OutOfMoves, AHardLevelCanBeSkippedAndWonLater) {
    enterLevel(kLevel);
    lose();
    pressForLevel("btn_skip");
    ASSERT_TRUE(player.waitForTurn());
    EXPECT_THAT(text("txt_level_num"), testing::EndsWith(" 19"));
    returnToMap();
    expectSavedAndNoErrors();
    EXPECT_TRUE(isShown("lvl18/blocked"));
    EXPECT_TRUE(isShown("lvl19/current"));

    makeEasy(kLevel, 1);
    enterLevel(kLevel);
    ASSERT_TRUE(playLevel());
    returnToMap();
    expectSavedAndNoErrors();
    EXPECT_TRUE(isShown("lvl18/passed"));
}

}  // namespace
