/*
 * Opens question, error and story windows, taps them like a player, and checks that each reports
 * back once and at the right moment of its closing. The callbacks write into one list of notes,
 * which gathers over a whole test. Closing takes time, so settle() has to run before a test may
 * expect that no window is open. The second half puts the same windows, and the stories from the
 * game's own configuration, through expectPresentable on each screen.
 */
#include "support/windows/window_test.h"
#include "windows/ask_window.h"
#include "windows/error_window.h"
#include "windows/story_wnd.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Near the corner of the stage, to find out whether a touch gets past the window to what lies
// beneath.
constexpr engine::Vec2 kCorner{5, 5};

class Dialogs : public support::WindowTest {
protected:
    /// A callback that notes its name, and whether the window had started to leave by then.
    std::function<void()> note(std::string name) {
        return [this, name] {
            // Looks for actions running on the window's root at the moment of the call, so the
            // window must still be there when it calls back.
            const bool leaving = node("asset").getNumberOfRunningActions() > 0;
            notes.push_back(name + (leaving ? " while leaving" : " before leaving"));
        };
    }

    std::vector<std::string> notes;
};

TEST_F(Dialogs, AQuestionTakesOneAnswer) {
    // Both orders are tried. The second tap reaches a window that is already leaving, and its
    // answer must not be noted.
    for (const auto& [first, second] : {std::pair{"btn_ok", "btn_cancel"}, std::pair{"btn_cancel", "btn_ok"}}) {
        show(AskWindow::create("Title", "Sure?", "Yes", "No", note("btn_ok"), note("btn_cancel")));
        tap(first);
        tap(second);
        settle();
        EXPECT_THAT(openWindows(), IsEmpty());
    }
    // One note for each round. A question answers after it has begun to leave, unlike the error
    // and the story below, which report before.
    EXPECT_THAT(notes, ElementsAre("btn_ok while leaving", "btn_cancel while leaving"));
}

TEST_F(Dialogs, AnErrorIsModalAndShownOnce) {
    show(ErrorWindow::create("Oops", "First", "OK", note("continue")));
    // While an error is open, push() refuses another one and returns false; the text of the first
    // stays.
    EXPECT_FALSE(stack->push(ErrorWindow::create("Oops", "Second", "OK")));
    stage.tap(kCorner);
    EXPECT_EQ(touchesBeneath, 0);
    EXPECT_EQ(text("txt_description"), "First");

    tap("btn_continue");
    settle();
    EXPECT_THAT(notes, ElementsAre("continue before leaving"));
    EXPECT_THAT(openWindows(), IsEmpty());
}

TEST_F(Dialogs, AStoryReportsItsEndOnceWhicheverWayItIsClosed) {
    auto* card = show(StoryWnd::create(ResourceRef{}, "Title", "Text", false, note("closed")));
    // An empty reference means no picture, and the icon is hidden rather than left blank.
    EXPECT_FALSE(isShown("icon"));
    stage.tap(kCorner);
    EXPECT_EQ(touchesBeneath, 0);

    const engine::Rect button = screenBox(node("close_btn"));
    // Half the width reaches from the centre to the edge, so 0.9 of it lands 0.4 of a width to the
    // left of the button. Even such a near miss must close the card.
    stage.tap(button.center() - engine::Vec2{button.size.width * 0.9f, 0});
    EXPECT_TRUE(card->isClosing());
    // Two more ways of closing, tried while the card is already on its way out; neither may add a
    // second note.
    tap("btn_ok");
    card->onClose();
    settle();
    EXPECT_THAT(notes, ElementsAre("closed before leaving"));
    EXPECT_THAT(openWindows(), IsEmpty());
}

TEST_F(Dialogs, AStoryPlaysItsPictureOnlyIfAsked) {
    for (const bool animated : {false, true}) {
        show(StoryWnd::create(ResourceRef::to("hud/hud", "VictoryDance"), "Title", "Text", animated, nullptr));
        // The picture is the last child of the icon. If it plays, its box on the screen differs
        // after a tenth of a second; if not, it stays exactly the same.
        const engine::Rect before = screenBox(*node("icon").getChildren().back());
        stage.run(0.1f);
        EXPECT_EQ(screenBox(*node("icon").getChildren().back()) != before, animated);
        stack->removeAllChildren();
    }
}

using DialogLooks = support::WindowLooksTest;

TEST_P(DialogLooks, Question) {
    show(AskWindow::create("LEAVE?", "If you leave the level now, you will lose a life.", "Leave", "Stay", nullptr,
                           nullptr));
    expectPresentable("ask");
}

TEST_P(DialogLooks, Error) {
    show(ErrorWindow::create("ERROR", "The purchase did not go through. Please try again later.", "Continue"));
    expectPresentable("error");
}

/// The story cards of the stage, those of its tutorial included.
std::vector<engine::RefPtr<StoryWnd>> storiesOf(const ConfGrid& stage) {
    // Most cards wait here without a parent while frames run for the ones before them, so the list
    // has to own them.
    std::vector<engine::RefPtr<StoryWnd>> cards;
    // Generic, because tutorial steps and win windows are separate types that merely share these
    // field names.
    const auto add = [&cards](const auto& card) {
        cards.push_back(StoryWnd::create(card.icon, card.title, card.description, card.icon_anim != 0, nullptr));
    };
    for (const ConfTutorial& tutorial : stage.tutorial) {
        for (const ConfTutorialStep& step : tutorial.steps) {
            // A tutorial step counts as a story only if it opens a window.
            if (step.window_open) add(step);
        }
    }
    for (const LvlWindow& card : stage.window_win) add(card);
    return cards;
}

TEST_P(DialogLooks, EveryStoryOfTheGame) {
    int stories = 0;
    for (const ConfBase* config : ConfigManager::getInstance().getConfigs()) {
        const auto* level = recordCast<ConfLevel>(config);
        if (!level) continue;
        for (StoryWnd* card : storiesOf(level->stages.at(0))) {
            push(card);
            card->setVisible(true);  // At once, without the drop.
            stage.step();
            // The pictures are numbered in the order of the configuration, so a story added in the
            // middle renames those that follow.
            expectPresentable("story" + std::to_string(++stories));
            card->removeFromParent();
        }
    }
    // Without this the test would pass on an empty configuration, having looked at nothing.
    EXPECT_GT(stories, 0);
}

TEST_P(DialogLooks, StoryWithoutAPicture) {
    show(StoryWnd::create(ResourceRef{}, "WELL DONE!", "Match four in a row to make a fruit that clears a line.", false,
                          nullptr));
    expectPresentable("story_plain");
}

INSTANTIATE_ON_EVERY_SCREEN(DialogLooks);

}  // namespace
}  // namespace game
