/*
 * Checks the node itself: who keeps it alive, how children are sorted, how points and tints pass
 * through the tree, and when its updates, actions and callbacks run. New nodes are held by a pool
 * until it is drained, at the latest at the end of a frame, so several tests drain it early to
 * leave the parent as the sole owner. Time passes only through Stage, whose steps reach nodes in
 * its scene. Ticker counts the updates that arrive.
 */
#include "engine/node.h"

#include <gmock/gmock.h>

#include "engine/actions/actions.h"
#include "support/engine/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

void expectNear(Vec2 actual, Vec2 expected) {
    // Rotations go through floating-point sines and cosines, so exact equality would be too
    // strict.
    EXPECT_LT(actual.distanceTo(expected), 1e-3f) << actual.x << ", " << actual.y;
}

/// Counts its updates, and does something in each.
struct Ticker : Node {
    explicit Ticker(std::function<void()> action = [] {}) : onTick(std::move(action)) { scheduleUpdate(); }
    void update(float) override {
        // The count is raised after the action, so the node must still exist even if the action
        // has removed it.
        onTick();
        ++ticks;
    }

    std::function<void()> onTick;
    int ticks = 0;
};

TEST(Ownership, ANewNodeLastsUntilTheFrameEndsUnlessSomeoneHoldsIt) {
    const WeakPtr<Node> forgotten = make<Node>();
    RefPtr<Node> parent = make<Node>();
    const WeakPtr<Node> child = make<Node>();
    parent->addChild(child.get());
    EXPECT_TRUE(forgotten);

    // This stands for the end of a frame: the pool lets go, and the child lives on through its
    // parent alone.
    drainPool();
    EXPECT_FALSE(forgotten);
    EXPECT_TRUE(child);

    parent.reset();
    EXPECT_FALSE(child);
}

TEST(Ownership, AChildThatOutlivesItsParentIsAnOrphanWithItsOwnTint) {
    const auto child = makeRef<Node>();
    auto parent = makeRef<Node>();
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(100);
    parent->addChild(child);
    EXPECT_EQ(child->getDisplayedOpacity(), 100);

    parent.reset();
    EXPECT_EQ(child->getParent(), nullptr);
    // The parent's 100 no longer applies, so the child is back at its own 255.
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
}

TEST(NodeTree, ChildrenAreOrderedByLocalZAndThenByArrival) {
    const auto parent = makeRef<Node>();
    for (const auto& [name, z] : {std::pair{"a", 1}, {"b", 0}, {"c", 1}, {"d", -1}, {"e", 0}}) {
        Node* child = make<Node>();
        child->setName(name);
        parent->addChild(child, z);
    }
    drainPool();
    // The order so far is d, b, e, a, c. A new Z makes b the latest arrival among those at 1,
    // while a, which is at 1 already, keeps its place: d, e, a, c, b.
    parent->getChildByName("b")->setLocalZOrder(1);
    parent->getChildByName("a")->setLocalZOrder(1);

    std::string order;
    for (Node* child : parent->getChildren()) order += child->getName();
    EXPECT_EQ(order, "deacb");
}

TEST(NodePlacement, PointsGoThroughAnchorScaleAndClockwiseRotation) {
    const auto parent = makeRef<Node>();
    parent->setPosition(100, 100);
    parent->setContentSize({40, 40});
    parent->setAnchorPoint({0.5f, 0.5f});
    Node* node = make<Node>();
    parent->addChild(node);
    node->setContentSize({20, 10});
    node->setAnchorPoint({0, 1});
    node->setScale(-2, 3);
    // The parent's lower left corner is at 100 - 20 = 80 on both axes. From the anchor at (0, 10)
    // the point lies at (20, -10), scaled to (-40, -30), which gives (40, 50).
    expectNear(node->convertToWorldSpace({20, 0}), {40, 50});
    EXPECT_EQ(node->getBoundingBox(), (Rect{{-40, -30}, {40, 30}}));

    node->setRotation(90);
    // A clockwise quarter turn takes (-40, -30) to (-30, 40), and adding 80 gives (50, 120).
    expectNear(node->convertToWorldSpace({20, 0}), {50, 120});
    expectNear(node->convertToNodeSpace({50, 120}), {20, 0});

    parent->setContentSize({});
    // Without a size the parent's anchor moves nothing, so the origin shifts from 80 to 100 on
    // both axes.
    expectNear(node->convertToWorldSpace({20, 0}), {70, 140});
}

TEST(NodePlacement, EachSkewTurnsOneAxis) {
    const auto node = makeRef<Node>();
    node->setRotationSkewX(90);
    expectNear(node->convertToWorldSpace({1, 0}), {1, 0});
    // Skew X turns just the y axis, clockwise onto x; skew Y below turns the x axis, clockwise to
    // point down.
    expectNear(node->convertToWorldSpace({0, 1}), {1, 0});
    node->setRotationSkewY(90);
    expectNear(node->convertToWorldSpace({1, 0}), {0, -1});
}

TEST(NodeTint, ReachesDownOnlyThroughCascadingNodes) {
    const auto top = makeRef<Node>();
    Node* middle = make<Node>();
    Node* leaf = make<Node>();
    top->setCascadeOpacityEnabled(true);
    top->setCascadeColorEnabled(true);
    top->setOpacity(51);
    top->setColor({255, 0, 0});
    // The leaf joins before the branch does, so the tint has to travel down when middle is added
    // to top.
    middle->addChild(leaf);
    top->addChild(middle);
    leaf->setOpacity(100);
    EXPECT_EQ(middle->getDisplayedTint(), (Rgba{255, 0, 0, 51}));
    EXPECT_EQ(leaf->getDisplayedTint(), (Rgba{255, 255, 255, 100}));

    middle->setCascadeOpacityEnabled(true);
    // The opacity is 100 * 51 / 255 = 20; the colour stays white because middle does not pass
    // colour on.
    EXPECT_EQ(leaf->getDisplayedTint(), (Rgba{255, 255, 255, 20}));
    middle->removeFromParent();
    EXPECT_EQ(leaf->getDisplayedOpacity(), 100);
}

TEST(NodeTime, RunsOnlyInTheSceneAndUnpausedButAlsoHidden) {
    support::Stage stage;
    const auto node = makeRef<Ticker>();
    node->setVisible(false);
    node->runAction(moveBy(10, {10, 0}));
    stage.step(1);
    stage.add(node.get());
    stage.step(1);
    node->pause();
    stage.step(1);
    node->resume();
    // Without cleanup the action and the update are kept, and go on once the node is back.
    node->removeFromParent(Cleanup::No);
    stage.step(1);
    stage.add(node.get());
    stage.step(1);

    // Of five steps two count: the one after entering and the one after returning. The move covers
    // 1 a second, hence 2.
    EXPECT_EQ(node->ticks, 2);
    EXPECT_FLOAT_EQ(node->getPosition().x, 2);
}

TEST(NodeTime, UnschedulingBeforeEnteringSticks) {
    support::Stage stage;
    auto* node = make<Ticker>();
    node->unscheduleUpdate();
    stage.add(node);
    stage.step();
    EXPECT_EQ(node->ticks, 0);
}

TEST(NodeTime, AKeyedCallbackIsPendingUntilItFiresOnce) {
    support::Stage stage;
    Node* node = stage.add(make<Node>());
    std::vector<int> fired;
    node->scheduleOnce("hint", 1, [&] { fired.push_back(1); });
    // The same key replaces the first callback and its delay, so nothing has fired at 1.5 seconds.
    node->scheduleOnce("hint", 2, [&] { fired.push_back(2); });
    stage.step(1.5f);
    EXPECT_TRUE(node->isScheduled("hint"));
    stage.run(3);
    EXPECT_FALSE(node->isScheduled("hint"));
    EXPECT_THAT(fired, ElementsAre(2));
}

TEST(NodeTime, CleanupSilencesTheWholeSubtree) {
    support::Stage stage;
    Node* parent = stage.add(make<Node>());
    auto* child = make<Ticker>();
    parent->addChild(child);
    child->runAction(moveBy(1, {10, 0}));
    child->listen<KeyListener>()->onReleased = [](Key) { ADD_FAILURE(); };

    // The default cleanup reaches the child too: its update, action and key listener are gone even
    // after the parent returns.
    parent->removeFromParent();
    stage.add(parent);
    stage.step();
    stage.hitKey(Key::Back);
    EXPECT_EQ(child->ticks, 0);
    EXPECT_EQ(child->getPosition(), Vec2{});
}

TEST(NodeTime, AnUpdateMayRemoveItsOwnSubtree) {
    support::Stage stage;
    const WeakPtr<Node> parent = stage.add(make<Node>());
    parent->addChild(make<Ticker>([&] { parent->removeFromParent(); }));
    parent->addChild(make<Ticker>([] { ADD_FAILURE(); }));
    // With the pool empty the scene is the owner, so the removal within the update would destroy
    // the running node unless the update itself keeps it.
    drainPool();
    stage.step();
    EXPECT_FALSE(parent);
}

}  // namespace
}  // namespace engine
