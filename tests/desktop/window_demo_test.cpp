/*
 * Walks the window demo by taps on captions and the back button: both dialogs are opened and
 * closed with their OK button, then back presses leave the game.
 */
#include "scenes/demo/test_harness.h"
#include "support/desktop/whole_game.h"

namespace game {
namespace {

using testing::IsEmpty;

TEST(WindowDemo, LeadsToBothDialogsAndBackOut) {
    support::WholeGame game;
    game.launch({}, [] { return TestHarness::create(); });
    game.awaitScene<TestHarness>();
    game.tap("Windows test: Game Windows");
    game.tap("AskWnd Test");
    game.expectPresentable("demo_suite");

    for (const auto& [entry, caption] : {std::pair{"AskWnd1", "Cancel"}, std::pair{"AskWnd2", "Nope"}}) {
        game.tap(entry);
        game.awaitWindow("AskWindow");
        EXPECT_EQ(game.text("btn_cancel/btn_text"), caption);
        game.expectPresentable(std::string("demo_") + entry);
        game.tap("btn_ok");
        game.settle();
        EXPECT_THAT(game.openWindows(), IsEmpty());
        game.pressBack();
    }

    // The game must still run before each of the three presses and have ended after the third, so
    // the number of pages is checked both ways.
    for (int page = 0; page < 3; ++page) {
        ASSERT_TRUE(game.isRunning());
        game.pressBack();
    }
    EXPECT_FALSE(game.isRunning());
}

}  // namespace
}  // namespace game
