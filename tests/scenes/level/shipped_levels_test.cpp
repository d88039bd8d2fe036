// The levels that the game ships, on the level screen.
#include "level_test.h"
#include "playtest/campaign.h"
#include "playtest/player.h"
#include "support/board_view/view_invariant.h"
#include "support/kavrel/random_seed.h"
#include "windows/story_wnd.h"

namespace game {
namespace {

using playtest::Entry;
using support::Screen;

// A level scene that enters a shipped level from its playtest entry and works through its tutorial
// one step at a time. The tests below use it as a local object or, for the looks test, as a base
// class.
struct ShippedLevelScene : support::LevelScene {
    using LevelScene::LevelScene;

    void enter(const Entry& entry) {
        // Set before the base class enters the level, so that the level is entered with its own
        // chapter's background and not that of the level before.
        chapter.level_bg = entry.chapter->level_bg;
        LevelScene::enter(*entry.level);
    }

    /// Does the current step by touch, which must lead on to the next. `look` is called while the step is shown.
    void followStep(const std::function<void()>& look) {
        // Kept as a pointer so that the end of the function can tell by identity whether the board
        // has moved on.
        const ConfTutorialStep* step = board().getTutorialStep();
        if (step->window_open) {
            // A failed ASSERT only returns from this function, so callers wrap it in
            // ASSERT_NO_FATAL_FAILURE to stop as well.
            ASSERT_TRUE(stage.runUntil([&] { return findWindow<StoryWnd>() != nullptr; }));
            settle();
            look();
            tap("btn_ok");
            settle();
        } else {
            ASSERT_TRUE(player.waitForTurn());
            settle();
            look();
            player.playTurn();
        }
        ASSERT_NE(board().getTutorialStep(), step);
    }
};

TEST(ShippedLevelsOnScreen, EveryTutorialCanBeFollowedToItsEndByTouch) {
    constexpr uint32_t kSeeds = 20;
    ShippedLevelScene game;
    for (const Entry& entry : playtest::listLevels()) {
        // A level without a tutorial fails the condition at once and is skipped; the others are
        // played with seeds 1 to 20.
        for (uint32_t seed = 1; seed <= kSeeds && !entry.stage().tutorial.empty(); ++seed) {
            SCOPED_TRACE(testing::Message() << "level " << entry.number << ", seed " << seed);
            support::seedRandom(seed);
            game.enter(entry);
            ASSERT_TRUE(game.board().isTutorial());
            // This cannot spin on one step: followStep fails fatally if the step stays the same,
            // and that ends the test.
            while (game.board().isTutorial()) {
                ASSERT_NO_FATAL_FAILURE(game.followStep([] {}));
            }
        }
    }
    EXPECT_THAT(game.log.errors(), testing::IsEmpty());
}

TEST(ShippedLevelsOnScreen, TheViewKeepsUpWithTheBoardThroughAWholeGameOfEach) {
    ShippedLevelScene game;
    for (const Entry& entry : playtest::listLevels()) {
        SCOPED_TRACE(entry.level->strid.c_str());
        support::seedRandom(1);
        // The global generator and the player both start from seed 1 for each level, so a failure
        // can be repeated.
        playtest::Player mind(1);
        game.win(*entry.level);
        game.enter(entry);
        while (game.player.waitForTurn()) {
            ASSERT_TRUE(support::viewShowsBoard(game.grid().view(), game.board()));
            const Move& move = mind.choose(game.board());
            game.player.swap(move.from->getPosition(), move.to->getPosition());
        }
    }
    EXPECT_THAT(game.log.errors(), testing::IsEmpty());
}

struct ShippedLevelLooks : testing::TestWithParam<Language>, ShippedLevelScene {
    ShippedLevelLooks() : ShippedLevelScene(Screen{.language = GetParam()}) {}
};

TEST_P(ShippedLevelLooks, EveryCardHintAndOpeningBoardIsPresentable) {
    int place = 0;
    for (const Entry& entry : playtest::listLevels()) {
        SCOPED_TRACE(entry.level->strid.c_str());
        // Pictures are numbered by place in the list: tutorial_3_2 is the second step of the third
        // level.
        const std::string name = std::to_string(++place);
        support::seedRandom(1);
        enter(entry);
        for (int step = 1; board().isTutorial(); ++step) {
            const auto look = [&] { expectPresentable("tutorial_" + name + "_" + std::to_string(step)); };
            ASSERT_NO_FATAL_FAILURE(followStep(look));
        }

        win(*entry.level, 1);
        enter(entry);
        ASSERT_TRUE(player.waitForTurn());
        settle();
        expectPresentable("opening_" + name);

        // The closing cards are built straight from the stage's records, so the level need not be
        // played to its end to see them.
        for (const LvlWindow& card : entry.stage().window_win) {
            show(StoryWnd::create(card.icon, card.title, card.description, card.icon_anim != 0, nullptr));
            expectPresentable("closing_" + name);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedLevelLooks, testing::Values(Language::English, Language::Russian));

}  // namespace
}  // namespace game
