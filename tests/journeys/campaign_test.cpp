// Someone plays the game as it is shipped, from the first level to the last, and pays where they must.
#include "journey.h"
#include "meta/game_helpers.h"
#include "records/economy/chapters.h"
#include "windows/menu/chapter_arrow.h"

namespace {

using namespace game;

constexpr int kMostAttempts = 10;
constexpr int kMovePurchasesPerAttempt = 3;
constexpr size_t kLargestGoldPack = 3;

class Campaign : public support::JourneyTest {
protected:
    /// From its page of the map, back to the map.
    void playChapter(const ConfChapter& chapter) {
        EXPECT_EQ(text("txt_chapter"), chapter.name);
        ASSERT_TRUE(isShown("lvl1/current"));
        const std::vector<const ConfLevel*> levels = GameHelpers::getLevels(chapter);
        uint32_t starsEarned = 0;
        uint32_t giftsOpened = 0;

        // The number is the place on this chapter's page of the map, while `levelsWon` counts on
        // through all chapters.
        enterLevel(1);
        for (const ConfLevel* played : levels) {
            SCOPED_TRACE(played->strid);
            // A failed ASSERT only leaves the function that it stands in, so each caller has to
            // check for it and stop as well.
            ASSERT_NO_FATAL_FAILURE(winLevel(++levelsWon));
            starsEarned += stars(levelsWon);
            if (onTop() == "StoryWindow") press("btn_ok");
            // At most one gift is opened after a level, as soon as the stars earned in this
            // chapter reach the next threshold.
            if (giftsOpened < chapter.srewards.size() && starsEarned >= chapter.srewards[giftsOpened].stars) {
                openGift();
                ++giftsOpened;
            }
            settle();
            ASSERT_EQ(onTop(), "VictoryWindow");
            // The last level leads back to the map, the others straight into the next level.
            played == levels.back() ? pressForMenu("btn_continue") : pressForLevel("btn_continue");
        }
        EXPECT_GE(giftsOpened, 1u);
        EXPECT_EQ(held(chapter.token_reward), giftsOpened);
        EXPECT_EQ(held(GameHelpers::getBossTrophy(chapter)), 1u);
    }

    void expectLocked(const ConfChapter& next, const ConfChapter& shown) {
        EXPECT_FALSE(isChapterOpen(&next));
        // The arrow must not leave the page while the next chapter is locked.
        press("arrow_right");
        EXPECT_EQ(text("txt_chapter"), shown.name);
    }

    uint32_t levelsWon = 0;

private:
    void winLevel(uint32_t number) {
        for (int attempt = 1; !winAttempt(number); ++attempt) {
            // Nine losses are allowed; if the tenth attempt fails too, the test gives up.
            ASSERT_LT(attempt, kMostAttempts);
            ASSERT_EQ(onTop(), "FailWindow");
            retry(number);
        }
    }

    bool winAttempt(uint32_t number) {
        bool won = playLevel();
        EXPECT_THAT(text("txt_level_num"), testing::EndsWith(" " + std::to_string(number)));
        // Running out of moves is not yet a loss: more are bought up to three times, and then the
        // window is closed, which leads to the failure that winLevel() expects.
        for (int purchases = 0; !won && onTop() == "MovesEndedWindow"; ++purchases) {
            if (purchases == kMovePurchasesPerAttempt) {
                press("close_btn");
                break;
            }
            pay("btn_buy");
            won = playLevel();
        }
        return won;
    }

    void retry(uint32_t number) {
        if (lives() > 0) return pressForLevel("btn_continue");
        // Without lives the same button leads to the map. A life is bought there, and the level
        // has to be entered from its place.
        pressForMenu("btn_continue");
        pay("item1/btn_buy");
        press("btn_get");
        // A page has 20 places, so level 21 is at place 1 and level 40 at place 20.
        enterLevel(static_cast<int>((number - 1) % 20 + 1));
    }

    /// By way of the bank, if the gold is short.
    void pay(std::string_view button) {
        press(button);
        if (onTop() != "BankWindow") return;
        buyFromList(kLargestGoldPack);
        press("btn_get");
        press("close_btn");
        // The first press only opened the bank, so the purchase itself still has to be made.
        press(button);
    }

    void openGift() {
        awaitWindow("SafeGambleWindow", 1);
        const support::Progress before = progress();
        press("s2");
        press("btn_get");
        EXPECT_NE(progress().stocks, before.stocks);
    }
};

TEST_F(Campaign, AllSixtyLevelsAreWonByTouch) {
    // Longer frames get through the sixty levels in fewer steps.
    levelFrameSeconds = 0.1f;
    launchToMap();
    const std::vector<const ConfChapter*> chapters = GameHelpers::getChapters();
    for (size_t index = 0; index < chapters.size(); ++index) {
        // Checked before the chapter is played, since winning it opens the next. The last chapter
        // has none after it.
        if (index + 1 < chapters.size()) expectLocked(*chapters[index + 1], *chapters[index]);
        ASSERT_NO_FATAL_FAILURE(playChapter(*chapters[index]));
    }
    EXPECT_EQ(levelsWon, 60u);

    expectSavedAndNoErrors();
    EXPECT_EQ(progress().stars.size(), 60u);
    EXPECT_EQ(text("txt_chapter"), GameHelpers::getChapters().back()->name);
    EXPECT_TRUE(isShown("lvl20/passed"));
}

}  // namespace
