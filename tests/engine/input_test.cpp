/*
 * Checks who hears touches and accelerometer samples, in which order and for how long. Takers
 * listen for single touches and a watcher for all of them; each appends a character to one string,
 * so a test reads the whole course of a touch from it. Stage plays the finger, and a few tests
 * call Input directly for a second finger, a cancellation or a sample. The order of takers follows
 * the drawing order from the top down, except that children come before their parent.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "support/engine/stage.h"

namespace engine {
namespace {

class Touches : public testing::Test {
protected:
    enum class Answer { Decline, Share, Swallow };

    /// Notes its name when offered a touch, and the name in capitals when a touch it claimed ends.
    Node* addTaker(Node& parent, char name, Answer answer = Answer::Decline, int z = 0) {
        Node* node = make<Node>();
        parent.addChild(node, z);
        auto* listener = node->listen<TouchListener>();
        // This stays on for Decline as well, so the order test also shows that a touch which is
        // turned down goes on to the next node.
        listener->swallows = answer != Answer::Share;
        listener->onBegan = [=, this](const Touch&) {
            heard += name;
            return answer != Answer::Decline;
        };
        listener->onEnded = [=, this](const Touch&) { heard += static_cast<char>(std::toupper(name)); };
        return node;
    }

    void addWatcher() {
        auto* listener = stage.add(make<Node>())->listen<MultiTouchListener>();
        listener->onBegan = [this](auto) { heard += '('; };
        listener->onMoved = [this](auto) { heard += '-'; };
        listener->onEnded = [this](auto) { heard += ')'; };
        listener->onCancelled = [this](auto) { heard += '#'; };
    }

    std::string heardInADrag() {
        heard.clear();
        stage.drag({1, 1}, {2, 2}, 0);
        return heard;
    }

    support::Stage stage;
    Scene& scene = stage.scene();
    std::string heard;
};

TEST_F(Touches, GoToTheTopmostNodeFirstAndToChildrenBeforeTheirParent) {
    Node* top = addTaker(scene, 'c', Answer::Decline, 1);
    addTaker(*top, 'a')->setVisible(false);
    // A negative local Z puts b beneath its parent c in drawing, yet b is offered the touch first.
    // The hidden a is offered it too.
    addTaker(*top, 'b', Answer::Decline, -1);
    Node* bottom = addTaker(scene, 'e');
    Node* inner = addTaker(*bottom, 'd');
    EXPECT_EQ(heardInADrag(), "abcde");

    inner->setGlobalZOrder(5);
    // Lifted by its global Z, d comes before all others; the group below confines it to its parent
    // again.
    EXPECT_EQ(heardInADrag(), "dabce");
    bottom->setDrawGroup(true);
    EXPECT_EQ(heardInADrag(), "abcde");
}

TEST_F(Touches, ASwallowedTouchReachesNobodyElseInAnyPhase) {
    addTaker(scene, 'c', Answer::Share);
    Node* wall = addTaker(scene, 'b', Answer::Swallow);
    addTaker(scene, 'a', Answer::Share);
    addWatcher();
    // The last added is on top, so a shares the touch, b swallows it, and neither c nor the
    // watcher hears of it.
    EXPECT_EQ(heardInADrag(), "abAB");

    heard.clear();
    stage.press({});
    wall->removeFromParent();
    stage.moveTo({1, 1});
    stage.release({});
    // The touch stays swallowed after the wall has gone: c and the watcher do not get the rest of
    // it.
    EXPECT_EQ(heard, "abA");
    // A new touch passes freely. The watcher hears each phase after the single-touch takers,
    // though its node was added last.
    EXPECT_EQ(heardInADrag(), "ac(-AC)");
}

TEST_F(Touches, KnowWhereTheyStartedAndWhereTheyWereLast) {
    Touch last;
    scene.listen<MultiTouchListener>()->onMoved = [&](std::span<const Touch> touches) { last = touches.front(); };
    stage.press({1, 0});
    stage.moveTo({2, 0});
    // A second finger between two moves must not disturb what is remembered of the first.
    Input::getInstance().touchBegan(1, {50, 50});
    stage.moveTo({3, 0});
    EXPECT_EQ(last.startLocation.x, 1);
    EXPECT_EQ(last.previousLocation.x, 2);
    EXPECT_EQ(last.location.x, 3);
}

TEST_F(Touches, AFingerThatIsNotDownIsNotHeard) {
    addWatcher();
    stage.moveTo({});
    stage.press({});
    Input::getInstance().cancelTouches();
    stage.moveTo({});
    // The cancelled finger counts as lifted, so its later move and release are dropped.
    stage.release({});
    EXPECT_EQ(heard, "(#");
}

TEST_F(Touches, ACallbackMayRemoveItsOwnNodeAndOthers) {
    addTaker(scene, 'a', Answer::Share);
    stage.add(make<Node>())->listen<TouchListener>()->onBegan = [this](const Touch&) {
        scene.removeAllChildren();
        // This uses the lambda's capture after its own node was removed, so the listener has to
        // outlast the call.
        heard += 'x';
        return true;
    };
    // Ending a frame drops the temporary hold on the new nodes, which leaves the scene as their
    // owner when the callback removes them.
    stage.step();
    EXPECT_EQ(heardInADrag(), "x");
}

TEST_F(Touches, NoneIsDeliveredOnceAnotherSceneIsAskedFor) {
    addTaker(scene, 'a', Answer::Share);
    auto* play = stage.add(make<Node>())->listen<TouchListener>();
    play->onBegan = [](const Touch&) { return true; };
    play->onEnded = [](const Touch&) { Director::getInstance().replaceScene(make<Scene>(), 1); };
    stage.tap({});
    // The topmost node asks for the new scene as the touch ends, so a, next in line, never gets
    // its ending and writes no capital.
    EXPECT_EQ(heard, "a");
    EXPECT_EQ(heardInADrag(), "");
}

TEST(Accelerometer, ReachesTheListenersThatAreLeftOnlyWhileItIsOn) {
    support::Stage stage;
    float total = 0;
    for (int chip = 0; chip < 300; ++chip) {
        Node* node = stage.add(make<Node>());
        node->listen<AccelerationListener>()->onSample = [&](const Acceleration& sample) { total += sample.x; };
        // Chips 0, 3, 6 and so on up to 297 stay, which makes 100 listeners.
        if (chip % 3 != 0) node->removeFromParent();
    }
    // The accelerometer is still off here; had this sample counted, the total would be far above
    // 100.
    Input::getInstance().accelerate({.x = 1000});
    Input::getInstance().setAccelerometerEnabled(true);
    Input::getInstance().accelerate({.x = 1});
    EXPECT_EQ(total, 100);
}

}  // namespace
}  // namespace engine
