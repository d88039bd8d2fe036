/*
 * Presses, drags and releases at points on a stage and checks what two kinds of button make of
 * them: those from setBtnTouchEvent and the widget kind from setBtnTouchEventEx. The fixture
 * builds a button with an active and a pressed look and a shadow beside it, and a test then
 * attaches the handler. Taps are counted in a shared field, while looksPressed() tells the look
 * and checks that its parts agree.
 */
#include "engine/widgets/button.h"
#include "display/node_utils.h"
#include "display/touch_lock.h"
#include "display_fixture.h"
#include "support/engine/stage.h"
#include "support/sound/sound_log.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A button that covers the points from 100 to 200 both ways.
struct Buttons : testing::Test {
    static constexpr Vec2 kMiddle{150, 150};

    support::LogCapture log;
    support::SoundLog sounds;
    support::Stage stage;
    // Members are built in this order, so the stage must come before the nodes that are put on it.
    // The shadow is a sibling of the button, not a child, and carries the name btn_shadow.
    EntityNode* panel = stage.add(box({}, {100, 100}));
    Node* shadow = addNamed(panel, box({}), "btn_shadow");
    EntityNode* button = addNamed(panel, box({100, 100}), "button");
    Node* active = addNamed(button, box({}), "active");
    Node* pressed = addNamed(button, box({}), "pressed");
    int taps = 0;

    void makeButton(float hitScale = 1, bool pop = false, bool swallow = true) {
        NodeUtils::setBtnTouchEvent(
            button, [this] { ++taps; }, hitScale, pop, swallow);
    }

    /// Presses while something stands in the way, and releases once it has gone.
    void pressPastEachObstacle() {
        const std::function<void(bool)> obstacles[] = {
            setTouchLock,
            [&](bool on) { button->setActiveState(!on); },
            [&](bool on) { button->setVisible(!on); },
            [&](bool on) { panel->setVisible(!on); },
        };
        // The obstacle is gone again by the time of the release, so a tap can be prevented only by
        // the press not having been taken.
        for (const auto& obstacle : obstacles) {
            obstacle(true);
            stage.press(kMiddle);
            EXPECT_FALSE(looksPressed());
            obstacle(false);
            stage.release(kMiddle);
        }
    }

    bool looksPressed() const {
        // Exactly one of the two looks may show, and the shadow goes with the active one. Each
        // call checks this, whatever the answer.
        EXPECT_NE(active->isVisible(), pressed->isVisible());
        EXPECT_EQ(active->isVisible(), shadow->isVisible());
        return pressed->isVisible();
    }
};

TEST_F(Buttons, ATapShowsThePressedLookThenCallsThenClicks) {
    // Checks the order from inside the callback: the look is already back to normal, and the click
    // has not been played yet.
    const auto onTap = [this] {
        ++taps;
        EXPECT_FALSE(looksPressed());
        EXPECT_THAT(sounds.paths(), IsEmpty());
    };
    NodeUtils::setBtnTouchEvent(button, onTap, 1, false, true);
    EXPECT_FALSE(looksPressed());
    stage.press(kMiddle);
    EXPECT_TRUE(looksPressed());
    stage.release(kMiddle);
    EXPECT_EQ(taps, 1);
    EXPECT_THAT(sounds.paths(), ElementsAre("sound/sfx/button.ogg"));
}

TEST_F(Buttons, ATapBeginsAndEndsInTheScaledAreaWithinThirtyPoints) {
    makeButton(2);
    // Scale 2 widens the area from 100-200 to 50-250 around the same middle, so 51 and 249 hit and
    // 49 misses, at the start as at the end. A finger may move 30 points, as from 150 to 180, but
    // not 31.
    const struct {
        float from, to;
        int taps;
    } cases[] = {{51, 51, 1}, {49, 60, 0}, {60, 49, 0}, {150, 180, 1}, {150, 181, 0}, {249, 249, 1}};
    for (const auto& gesture : cases) {
        taps = 0;
        stage.press({gesture.from, 150});
        stage.release({gesture.to, 150});
        EXPECT_EQ(taps, gesture.taps) << gesture.from << " to " << gesture.to;
        EXPECT_FALSE(looksPressed());
    }
}

TEST_F(Buttons, NoPressIsTakenWhileLockedInactiveOrHidden) {
    makeButton();
    pressPastEachObstacle();
    EXPECT_EQ(taps, 0);
}

TEST_F(Buttons, AWidgetButtonThatTookNoPressDoesNotTap) {
    NodeUtils::setBtnTouchEventEx(
        button, [this] { ++taps; }, 1, false);
    pressPastEachObstacle();
    EXPECT_EQ(taps, 0);
}

TEST_F(Buttons, APressThatIsCutShortRestoresTheLookWithoutATap) {
    makeButton();
    stage.press(kMiddle);
    engine::Input::getInstance().cancelTouches();
    EXPECT_FALSE(looksPressed());

    stage.press(kMiddle);
    // Switching the button off between press and release also loses the tap, and the pressed look
    // must not stay behind.
    button->setActiveState(false);
    stage.release(kMiddle);
    EXPECT_FALSE(looksPressed());
    EXPECT_EQ(taps, 0);
}

TEST_F(Buttons, OnlyAnEntityNodeTakesATouchAndOnlyASwallowingOneKeepsIt) {
    makeButton();
    // This node covers the button and has a handler too, but it is no EntityNode, so its handler
    // must never run and the touch goes on to what lies beneath.
    Node* plain = stage.add(engine::make<Node>());
    plain->setContentSize({640, 960});
    NodeUtils::setBtnTouchEvent(
        plain, [] { ADD_FAILURE(); }, 1, false, true);
    auto* cover = NodeUtils::setBtnTouchEvent(stage.add(box({640, 960})), nullptr, 1, false, false);
    stage.tap(kMiddle);
    // The first tap passed through the cover and was counted; from here on the cover keeps the
    // touch, so the count stays at 1.
    cover->swallows = true;
    stage.tap(kMiddle);
    EXPECT_EQ(taps, 1);
}

TEST_F(Buttons, APopSwellsOnceAndReturnsToTheScaleItHad) {
    button->setScale(2, 1);
    makeButton(1, true);
    stage.tap(kMiddle);
    stage.step(0.1f);
    EXPECT_NEAR(button->getScaleX(), 3, 0.01);
    // The second tap falls in the middle of the pop, at 3 instead of 2. It must not take that as
    // the scale to return to.
    stage.tap(kMiddle);
    stage.run(0.5f);
    EXPECT_EQ((Vec2{button->getScaleX(), button->getScaleY()}), (Vec2{2, 1}));
}

TEST_F(Buttons, ATapMayRemoveItsOwnButton) {
    const engine::WeakPtr watched = button;
    // The callback removes the panel and the button with it, yet the click still has to be played
    // afterwards. The weak pointer shows that nothing keeps the button alive beyond the next step.
    NodeUtils::setBtnTouchEvent(
        button, [this] { panel->removeFromParent(); }, 1, true, true);
    stage.tap(kMiddle);
    stage.step();
    EXPECT_FALSE(watched);
    EXPECT_THAT(sounds.paths(), ElementsAre("sound/sfx/button.ogg"));
}

TEST_F(Buttons, AWidgetButtonTapsAfterAnyMoveThatEndsOnIt) {
    NodeUtils::setBtnTouchEventEx(
        button, [this] { ++taps; }, 1, false);
    // This move is 80 points long, far over the limit of 30 for the other kind, and still taps
    // because it ends on the button.
    stage.press({110, 150});
    EXPECT_TRUE(looksPressed());
    stage.release({190, 150});
    EXPECT_EQ(taps, 1);

    // A drag that ends outside and a tap on an inactive button both leave the count at 1.
    stage.drag(kMiddle, {300, 150});
    button->setActiveState(false);
    stage.tap(kMiddle);
    EXPECT_FALSE(looksPressed());
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace game
