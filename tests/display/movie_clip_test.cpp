/*
 * Plays small movie clips and reads back what they show. A test describes layers as lists of
 * keyframes, the library builds a clip from them, and update, setTime or a stage moves its time
 * on. Then reading gives the x of layer 0's current node, which for a ruler layer is its time, and
 * shown gives the widths of visible children. Layers are listed from the front but numbered by the
 * clip from the back, so layer 0 is the last in the list.
 */
#include <set>

#include "display/node_utils.h"
#include "display_fixture.h"
#include "kavrel/crc.h"
#include "support/engine/stage.h"
#include "support/kavrel/random_seed.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Takes the frame by value and returns the changed copy, so that this helper and the next two can
// be nested.
DataKeyframe tweened(DataKeyframe frame, int32_t ease = 0) {
    frame.tween = 1;
    frame.ease = ease;
    return frame;
}

DataKeyframe labelled(DataKeyframe frame, const char* label) {
    frame.label = crc28(label);
    return frame;
}

DataKeyframe named(DataKeyframe frame, const char* name) {
    frame.name = crc28(name);
    return frame;
}

struct Clip : testing::Test, TestLibrary {
    const uint32_t a = lib.addImage("", kRed, {1, 1});
    const uint32_t b = lib.addImage("", kRed, {2, 2});

    MovieClipNode* clipOf(uint32_t lengthMs, std::vector<std::vector<DataKeyframe>> layers) {
        lib.addClip("Clip", lengthMs, std::move(layers));
        return buildClip("Clip");
    }

    /// A layer whose node's x is the layer's time, up to that length.
    std::vector<DataKeyframe> ruler(uint32_t lengthMs) const {
        return {tweened(keyframe(0, a)), keyframe(lengthMs, a, static_cast<float>(lengthMs))};
    }

    static long reading(MovieClipNode* clip) {
        return std::lround(clip->getMclipLayer(0).getCurrentNode()->getPosition().x);
    }

    /// The widths of the visible children, from the back: 1 for `a`, 2 for `b` and 0 for an empty node.
    static std::vector<float> shown(const Node* clip) {
        std::vector<float> widths;
        for (const Node* node : clip->getChildren()) {
            if (node->isVisible()) widths.push_back(node->getContentSize().width);
        }
        return widths;
    }
};

TEST_F(Clip, TimePassesInWholeMillisecondsOfAtMostAFrame) {
    MovieClipNode* clip = clipOf(1000, {ruler(1000)});
    clip->update(0.05f);
    // 50 ms is played as a frame of 33.3 ms and a rest of 16.7, each cut to whole milliseconds. At
    // double speed the 5.2 ms below count as 10, which makes 59.
    EXPECT_EQ(reading(clip), 33 + 16);
    clip->setTimeCompression(2);
    clip->update(0.0052f);
    EXPECT_EQ(reading(clip), 59);

    for (const float nonsense : {-1.0f, NAN, INFINITY}) clip->update(nonsense);
    clip->pauseClip();
    clip->update(0.5f);
    EXPECT_EQ(reading(clip), 59);
}

TEST_F(Clip, ALoopWrapsAndNeverEnds) {
    MovieClipNode* clip = clipOf(100, {ruler(100)});
    clip->setOnEndCallback([](MovieClipNode*) { ADD_FAILURE(); }, PlayMode::Loop);
    clip->setTime(90);
    // The extra 0.1 ms keeps float rounding from cutting 10 down to 9. Time 100 still counts as
    // inside the loop, while 120 wraps to 20.
    clip->update(0.0101f);
    EXPECT_EQ(reading(clip), 100);
    clip->update(0.0201f);
    EXPECT_EQ(reading(clip), 20);
}

TEST_F(Clip, TheEndPausesItFiresOnceAndLeavesTheLastStepShowing) {
    lib.addClip("Clip", 100, {ruler(100)});
    for (const auto& [mode, afterResuming] : {std::pair(PlayMode::StopAtEnd, 100), {PlayMode::Restart, 0}}) {
        MovieClipNode* clip = buildClip("Clip");
        int ends = 0;
        clip->setOnEndCallback([&](MovieClipNode*) { ++ends; }, mode);
        // Steps of 33 ms reach 99 and the next would pass 100, so the clip ends with 99 on show.
        // The second update finds it paused. Once resumed, it doesn't call back again, even after
        // another half second.
        clip->update(0.5f);
        clip->update(0.5f);
        EXPECT_TRUE(clip->isPaused());
        EXPECT_EQ(reading(clip), 99);

        clip->resumeClip();
        clip->update(0.01f);
        EXPECT_EQ(reading(clip), afterResuming);
        clip->update(0.5f);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(Clip, FramesCountFromZeroAndWrap) {
    MovieClipNode* clip = clipOf(1000, {ruler(1000)});
    // At 30 frames a second, 1000 ms holds frames 0 to 30, thus 31. Frame 33 wraps to 2, and 2 *
    // 33.3 ms is cut to 66.
    EXPECT_EQ(clip->getNumOfFrames(), 31u);
    for (const auto& [frame, ms] : {std::pair(3u, 100), {0u, 0}, {33u, 66}}) {
        clip->setFrame(frame);
        EXPECT_EQ(reading(clip), ms) << frame;
    }
}

TEST_F(Clip, ATweenMixesTheWholeTransform) {
    DataKeyframe from = tweened(keyframe(0, a, 0, 10));
    from.transform.skew = {170, 0};
    DataKeyframe to = keyframe(1000, a);
    to.transform = {{100, 30}, {-170, 40}, {5, 9}, 0};
    MovieClipNode* clip = clipOf(2000, {{tweened(keyframe(0, a), 100), keyframe(1000, a, 100)}, {from, to}});
    clip->setTime(250);

    const Node* node = clip->getMclipLayer(0).getCurrentNode();
    // A quarter of the way, x is 100 / 4 and y is 10 + 20 / 4 = 15, negated because the node's y
    // axis points the other way. Alpha 0.75 * 255 is cut to 191. The skew goes the short way from
    // 170 to 190, which is the same angle as -170, and so reaches 175.
    EXPECT_EQ(node->getPosition(), (Vec2{25, -15}));
    EXPECT_EQ(node->getOpacity(), 191);
    EXPECT_EQ((Vec2{node->getScaleX(), node->getScaleY()}), (Vec2{2, 3}));
    EXPECT_EQ((Vec2{node->getRotationSkewX(), node->getRotationSkewY()}), (Vec2{175, 10}));
    // The eased layer is ahead of the linear 25: a time of 0.25 becomes 0.25 * (2 - 0.25) =
    // 0.4375.
    EXPECT_FLOAT_EQ(clip->getMclipLayer(1).getCurrentNode()->getPosition().x, 43.75f);
}

TEST_F(Clip, AFirstKeyframeThatBeginsLateWaitsInItsPlace) {
    MovieClipNode* clip = clipOf(1000, {{tweened(keyframe(500, a, 10)), keyframe(600, a, 20)}});
    clip->setTime(100);
    EXPECT_EQ(reading(clip), 10);
}

TEST_F(Clip, KeyframesOfOneSymbolShareANodeAndOthersTakeTurnsWithoutATween) {
    MovieClipNode* clip = clipOf(400, {{tweened(keyframe(0, a)), keyframe(100, b, 50),
                                        keyframe(200, DataKeyframe::kNoSymbol), keyframe(300, a, 70)}});
    // One node serves both keyframes of a, one serves b and one is empty. At 50 ms x is still 0
    // despite the tween, because the next keyframe shows another symbol.
    EXPECT_EQ(clip->getChildren().size(), 3u);
    for (const auto& [ms, width, x] : {std::tuple(50, 1, 0), {100, 2, 50}, {299, 0, 0}, {300, 1, 70}}) {
        clip->setTime(ms);
        EXPECT_THAT(shown(clip), ElementsAre(width)) << ms;
        EXPECT_EQ(reading(clip), x) << ms;
    }
}

TEST_F(Clip, ALabelFiresOnceAStepAfterItsKeyframeOrDuringAJumpToIt) {
    const std::vector layer = {keyframe(0, a), labelled(keyframe(30, b), "hit")};
    MovieClipNode* clip = clipOf(1000, {layer, layer});
    EXPECT_TRUE(clip->haveLabel("hit"));
    EXPECT_FALSE(clip->haveLabel("miss"));

    int hits = 0;
    clip->setOnLabelCallback("hit", [&](MovieClipNode*) { ++hits; });
    // The step to 31 ms passes the keyframe at 30, but the callback waits for the next step. Two
    // layers carry the label, yet it counts once.
    clip->update(0.031f);
    EXPECT_EQ(hits, 0);
    clip->update(0.1f);
    EXPECT_EQ(hits, 1);

    clip->setOnLabelCallback("hit", [&](MovieClipNode* self) {
        ++hits;
        // Jumping to the label from its own callback must not call it again, or this would recurse
        // without end.
        self->setTime(30);
    });
    clip->setTime(30);
    EXPECT_EQ(hits, 2);
}

TEST_F(Clip, ItsCallbacksMayRemoveIt) {
    lib.addClip("Clip", 200, {{keyframe(0, a)}, {keyframe(0, a), labelled(keyframe(50, b), "hit")}});
    support::Stage stage;
    const engine::WeakPtr atEnd = stage.add(buildClip("Clip"));
    const engine::WeakPtr atLabel = stage.add(buildClip("Clip"));
    atEnd->setOnEndCallback(MovieClipNode::removeMovieClipFromParent, PlayMode::StopAtEnd);
    atLabel->setOnLabelCallback("hit", MovieClipNode::removeMovieClipFromParent);
    stage.step();

    stage.step(0.15f);
    EXPECT_FALSE(atLabel);
    EXPECT_TRUE(atEnd);
    stage.step(0.15f);
    EXPECT_FALSE(atEnd);
}

TEST_F(Clip, ANestedClipIsSteppedOnlyByItsParentAndOnlyWhileShown) {
    const uint32_t inner = lib.addClip("", 1000, {ruler(1000)});
    support::Stage stage;
    MovieClipNode* clip = stage.add(clipOf(1000, {{named(keyframe(0, inner), "inner"), keyframe(50, b)}}));
    auto* nested = dynamic_cast<MovieClipNode*>(clip->findChildByName("inner"));
    ASSERT_NE(nested, nullptr);

    for (int i = 0; i < 5; ++i) stage.step(0.0201f);
    // The outer clip stands at 20, 40, 60, 80 and 100 ms, and the nested one is replaced at 50, so
    // it gets two steps of 20. Going back to 0 doesn't rewind it: 40 becomes 60.
    EXPECT_EQ(reading(nested), 40);
    clip->setTime(0);
    stage.step(0.0201f);
    EXPECT_EQ(reading(nested), 60);
    clip->stopClip();
    stage.step(0.0201f);
    EXPECT_EQ(reading(nested), 60);
}

TEST_F(Clip, InstanceNamesAreKnownOnlyToTheClipsOwnLookup) {
    const uint32_t panel = lib.addLayout("", {child("icon", a)});
    MovieClipNode* clip = clipOf(100, {{named(keyframe(0, panel), "panel")}});
    EXPECT_EQ(clip->findChildByName("panel"), clip->getChildren().at(0));
    EXPECT_NE(clip->findChildByName("icon"), nullptr);
    // The cast picks EntityNode's lookup, which isn't virtual. It finds nothing because the
    // instance name is kept by the clip and not set on the node.
    EXPECT_EQ(static_cast<EntityNode*>(clip)->findChildByName("panel"), nullptr);
}

TEST_F(Clip, ALayerThatIsOffIsHiddenAndStandsStill) {
    MovieClipNode* clip = clipOf(1000, {{keyframe(0, b)}, ruler(1000)});
    clip->update(0.0201f);
    clip->layerOff(0);
    clip->layerOff(7);
    clip->update(0.1f);
    EXPECT_THAT(shown(clip), ElementsAre(2));
    clip->layerOn(0);
    clip->update(0.0201f);
    EXPECT_THAT(shown(clip), ElementsAre(1, 2));
    // 20 + 20: the 100 ms that passed while the layer was off are not made up.
    EXPECT_EQ(reading(clip), 40);
}

TEST_F(Clip, ARandomLayerIsLeftOn) {
    support::seedRandom(1);
    MovieClipNode* clip = clipOf(1000, {{keyframe(0, a)}, {keyframe(0, b)}});
    std::set<std::vector<float>> outcomes;
    for (int i = 0; i < 20; ++i) {
        NodeUtils::randomLayerFromMC(clip);
        clip->update(0);
        outcomes.insert(shown(clip));
    }
    EXPECT_THAT(outcomes, ElementsAre(ElementsAre(1), ElementsAre(2)));
}

TEST_F(Clip, WithoutLengthOrKeyframesItStillShowsWhatItHas) {
    MovieClipNode* clip = clipOf(0, {{}, {keyframe(0, a), keyframe(10, b)}});
    clip->setTime(0);
    clip->update(0.1f);
    EXPECT_THAT(shown(clip), ElementsAre(1));
}

TEST_F(Clip, ACloneOutlivesItsSourceWithLabelsMasksAndEmptyNodesOfItsOwn) {
    const uint32_t text = lib.addTextField("", {30, 10});
    const uint32_t mask = lib.addMask({5, 5});
    const engine::RefPtr copy =
        clipOf(100, {{keyframe(0, text)}, {keyframe(0, mask)}, {keyframe(0, b), keyframe(50, DataKeyframe::kNoSymbol)}})
            ->clone();
    engine::drainPool();

    EXPECT_THAT(shown(copy), IsEmpty());
    copy->setTime(0);
    EXPECT_THAT(shown(copy), ElementsAre(2, 0));
    // Layer 1 is the mask in the middle of the list. Its node has no width of its own and holds
    // the text, 30 wide, from the layer in front.
    EXPECT_THAT(shown(copy->getMclipLayer(1).getCurrentNode()), ElementsAre(30));
    copy->update(0.06f);
    EXPECT_THAT(shown(copy), ElementsAre(0, 0));
}

TEST_F(Clip, ACloneOfAClipThatHasPlayedStepsItsOwnNodes) {
    MovieClipNode* source = clipOf(100, {{keyframe(0, a), keyframe(50, b)}});
    source->setTime(60);
    const engine::RefPtr copy = source->clone();
    engine::drainPool();

    copy->setTime(0);
    EXPECT_THAT(shown(copy), ElementsAre(1));
    EXPECT_EQ(copy->getMclipLayer(0).getCurrentNode()->getParent(), copy.get());
}

}  // namespace
}  // namespace game
