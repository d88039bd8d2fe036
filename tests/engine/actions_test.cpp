/*
 * Runs actions on nodes in a stage and checks them step by step. Values are read from the node,
 * while instant steps made by note append a letter to notes, so the string shows which ran, how
 * often and in what order. Long frames are used on purpose, because a single one may have to
 * finish several steps of a sequence.
 */
#include "engine/actions/actions.h"

#include <gmock/gmock.h>

#include "support/engine/stage.h"

namespace engine {
namespace {

class Actions : public testing::Test {
protected:
    Action note(char letter) {
        return call([this, letter] { notes += letter; });
    }

    support::Stage stage;
    RefPtr<Node> node = stage.add(make<Node>());
    std::string notes;
};

TEST_F(Actions, EachKindPassesThroughItsMiddle) {
    const auto x = [](Node& n) { return n.getPosition().x; };
    const auto y = [](Node& n) { return n.getPosition().y; };
    const auto scale = [](Node& n) { return n.getScaleY(); };
    const auto angle = [](Node& n) { return n.getRotationSkewY(); };
    const auto opacity = [](Node& n) { return static_cast<float>(n.getOpacity()); };
    // Read halfway and after the end, from (10, 10), scale 2, rotation 350 and opacity 100. A jump
    // peaks at its middle, 20 + 100, but two jumps touch down there. The curve gives (10 + 3 * 90
    // + 3 * 170 + 50) / 8 = 105. rotateTo goes the short way, from -10 to 30, whereas rotateBy
    // doesn't wrap. backIn first runs backwards to -0.0877, which lifts opacity to 109.
    const struct {
        const char* name;
        Action action;
        float (*read)(Node&);
        float middle, end;
    } cases[] = {
        {"moveTo", moveTo(1, {30, 0}), x, 20, 30},
        {"moveBy", moveBy(1, {30, 0}), x, 25, 40},
        {"jumpBy", jumpBy(1, {0, 20}, 100), y, 120, 30},
        {"two jumps", jumpBy(1, {0, 20}, 100, 2), y, 20, 30},
        {"bezierTo", bezierTo(1, {0, 90}, {0, 170}, {0, 50}), y, 105, 50},
        {"scaleTo", scaleTo(1, 1, 4), scale, 3, 4},
        {"scaleBy", scaleBy(1, 4), scale, 5, 8},
        {"rotateTo", rotateTo(1, 30), angle, 10, 30},
        {"rotateBy", rotateBy(1, 360), angle, 530, 710},
        {"fadeTo", fadeTo(1, 50), opacity, 75, 50},
        {"overshooting fade", ease(easing::backIn, fadeOut(1)), opacity, 109, 0},
    };
    for (const auto& [name, action, read, middle, end] : cases) {
        SCOPED_TRACE(name);
        node->setPosition(10, 10);
        node->setScale(2);
        node->setRotation(350);
        node->setOpacity(100);
        node->runAction(action);
        stage.step(0.5f);
        EXPECT_FLOAT_EQ(read(*node), middle);
        stage.step(0.7f);
        EXPECT_EQ(read(*node), end);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    }
}

TEST_F(Actions, EasingsFollowTheirCurvesAndEndExactlyOnTheTarget) {
    const struct {
        Easing curve;
        float time, value;
    } cases[] = {
        {easing::quadraticIn, 0.5f, 0.25f},     {easing::cubicOut, 0.5f, 0.875f},
        {easing::cubicInOut, 0.75f, 0.9375f},   {easing::backIn, 0.5f, -0.0877f},
        {easing::backOut, 0.5f, 1.0877f},       {easing::bounceOut, 0.5f, 0.7656f},
        {easing::bounceOut, 0.8f, 0.94f},       {easing::elasticOut(1), 0.5f, 1.03125f},
        {easing::elasticIn(), 0.85f, -0.3536f}, {easing::rateOut(1), 0.3f, 0.3f},
        {easing::rateInOut(2), 0.25f, 0.125f},
    };
    for (const auto& [curve, time, value] : cases) {
        SCOPED_TRACE(value);
        // y runs from 0 to 1 and so is the curve's own value. x starts at 0.1, where start plus
        // distance may round to something other than 77.7.
        node->setPosition(0.1f, 0);
        node->runAction(ease(curve, moveTo(1, {77.7f, 1})));
        stage.step(time);
        EXPECT_NEAR(node->getPosition().y, value, 1e-4);
        stage.run(1);
        EXPECT_EQ(node->getPosition(), (Vec2{77.7f, 1}));
    }
}

TEST_F(Actions, EveryInstantStepRunsOnceAndInOrderWhateverTheFrameLength) {
    // Lasts 0.8 s, so the frames tried range from about 800 small ones to one that covers
    // everything. Within the spawn, d, e and f come by time, at 0, 0.1 and 0.3, although f is
    // listed first. backOut passes 1 before it ends, yet g runs once. The repeat of 0, the empty
    // sequence and the empty call add nothing and don't hold up i.
    const Action script = sequence(note('a'), delay(0.1f), repeat(2, sequence(note('b'), delay(0.1f), note('c'))),
                                   spawn(sequence(delay(0.3f), note('f')), note('d'), sequence(delay(0.1f), note('e'))),
                                   ease(easing::backOut, sequence(delay(0.2f), note('g'))), repeat(3, note('h')),
                                   repeat(0, note('!')), sequence(), call(nullptr), note('i'));
    for (const float frame : {0.001f, 1.f / 60, 0.1f, 0.37f, 60.f}) {
        notes.clear();
        node->runAction(script);
        while (node->getNumberOfRunningActions() > 0) stage.step(frame);
        EXPECT_EQ(notes, "abcbcdefghhhi") << frame;
    }
}

TEST_F(Actions, LeftoverTimeGoesToTheNextStepWhichStartsFromWhereTheLastEnded) {
    node->runAction(sequence(moveTo(1, {50, 0}), place({100, 0}), repeatForever(moveBy(1, {10, 0}))));
    // 1 s goes to the move and none to place, which leaves 2.5 s at 10 a second from 100.
    stage.step(3.5f);
    EXPECT_FLOAT_EQ(node->getPosition().x, 125);
}

TEST_F(Actions, AWholeNumberOfFramesIsNotStretchedByRounding) {
    // 0.1 and 0.2 have no exact binary form, and a sum a hair too long would put the note off to
    // the next frame.
    node->runAction(sequence(delay(0.1f), delay(0.2f), note('a')));
    stage.run(0.3f);
    EXPECT_EQ(notes, "a");
}

TEST_F(Actions, AnEndlessInstantRunsOnceAFrame) {
    // The loop takes no time, so without a limit of once a frame the first step would not return.
    node->runAction(spawn(repeatForever(note('a')), delay(1)));
    stage.step();
    stage.step();
    EXPECT_EQ(notes, "aa");
}

TEST_F(Actions, MovesAtTheSameTimeAddUp) {
    node->runAction(moveTo(1, {100, 0}));
    node->runAction(moveBy(0.5f, {10, 20}));
    stage.run(1);
    EXPECT_NEAR(node->getPosition().distanceTo({110, 20}), 0, 1e-3);
}

TEST_F(Actions, StoppingFromInsideCallsNothingMoreButLeavesNewActionsRunning) {
    const auto restart = [this] {
        node->stopAllActions();
        node->runAction(note('b'));
    };
    node->runAction(sequence(note('a'), spawn(call(restart), note('!')), note('!')));
    node->runAction(note('!'));
    stage.run(0.1f);
    EXPECT_EQ(notes, "ab");
}

TEST_F(Actions, OneActionCanBeStoppedAlone) {
    const ActionId first = node->runAction(note('!'));
    node->runAction(note('a'));
    node->stopAction(first);
    node->stopAction(first);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    stage.step();
    EXPECT_EQ(notes, "a");
}

TEST_F(Actions, WhatACallbackHoldsIsReleasedHoweverTheActionEnds) {
    const std::function<void(RefPtr<Node>&)> endings[] = {
        [&](RefPtr<Node>&) { stage.step(2); },
        [](RefPtr<Node>& holder) { holder->stopAllActions(); },
        [](RefPtr<Node>& holder) { holder->removeFromParent(); },
        [](RefPtr<Node>& holder) {
            // Without cleanup the action stays with the node, so it is released when the last
            // reference goes.
            holder->removeFromParent(Cleanup::No);
            holder.reset();
            drainPool();
        },
    };
    for (const auto& end : endings) {
        bool locked = true;
        // The deleter clears the flag when the capture is destroyed. A unique_ptr makes the lambda
        // move-only, so call has to take callables that can't be copied.
        std::unique_ptr<bool, void (*)(bool*)> lock(&locked, [](bool* flag) { *flag = false; });
        RefPtr<Node> holder = stage.add(make<Node>());
        holder->runAction(sequence(delay(1), call([held = std::move(lock)] {})));
        stage.step();
        EXPECT_TRUE(locked);
        end(holder);
        EXPECT_FALSE(locked);
    }
}

TEST_F(Actions, ANodeThatOnlyItsOwnActionHoldsCanRemoveItself) {
    const WeakPtr<Node> watched = node;
    // The node holds the action and the action holds the node; removing itself must break the
    // cycle without the node dying in mid-step.
    node->runAction(sequence(call([self = node] {}), removeSelf()));
    node.reset();
    stage.step();
    EXPECT_FALSE(watched);
}

TEST_F(Actions, ANodeCleanedUpByAnotherInALongFrameTakesNoFurtherStepWhileTheRestRunOn) {
    RefPtr<Node> victim = stage.add(make<Node>());
    Node* bystander = stage.add(make<Node>());
    // Back in the scene at once, it is running again, but has lost its actions.
    const auto removeVictim = [&] {
        victim->removeFromParent();
        stage.add(victim.get());
    };
    node->runAction(sequence(delay(0.5f), call(removeVictim), note('a'), removeSelf(), note('!')));
    victim->runAction(sequence(delay(0.7f), note('!')));
    bystander->runAction(sequence(delay(1), note('b'), moveBy(1, {10, 0}), note('c')));
    // The victim's step at 0.7 s lies in the same frame but after its removal at 0.5 s, so it
    // isn't taken, while the bystander goes through its whole 2 s.
    stage.step(3);
    EXPECT_EQ(notes, "abc");
    EXPECT_EQ(victim->getNumberOfRunningActions(), 0);
    EXPECT_FLOAT_EQ(bystander->getPosition().x, 10);
}

}  // namespace
}  // namespace engine
