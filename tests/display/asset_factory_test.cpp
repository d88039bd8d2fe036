/*
 * Fills a small library in memory, has the factory build nodes from it, and checks the result in
 * two ways. The Factory tests read positions, names and types straight from the node tree, while
 * the SymbolsOnScreen tests draw the tree and measure where each colour landed. Changes to
 * lib.data must come before build(), which loads the library and then creates the node. Library
 * coordinates run downward from the top left and node coordinates upward, so many of the expected
 * numbers are flipped in y.
 */
#include "display/assets/asset_factory.h"

#include "display/node_utils.h"
#include "display/nodes/mask_node.h"
#include "display/nodes/render_node.h"
#include "display_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Factory : testing::Test, TestLibrary {
    // Returns the filter's index, which is what a text field's filter list holds. Strength 2 and
    // angle 90 are fixed here, and the shadow test counts on them.
    uint32_t addFilter(const char* color, uint32_t blur, int32_t distance) {
        DataFilter& filter = lib.data.filters.emplace_back();
        filter.color = color;
        filter.blur_x = blur;
        filter.distance = distance;
        filter.strength = 2;
        filter.angle = 90;
        return static_cast<uint32_t>(lib.data.filters.size() - 1);
    }
};

TEST_F(Factory, AChildTakesItsTransformWithYTurnedUp) {
    lib.addLayout("Panel", {child("red", lib.addImage("Red", kRed, {8, 6}))});
    lib.data.layouts[0].objects[0].transform = {{10, 20}, {30, 40}, {2, 3}, 0.5f};
    EntityNode* panel = build("Panel");
    EXPECT_EQ(panel->getSymbolHash(), symbol("Panel")->getId());

    const auto* red = dynamic_cast<RenderNode*>(panel->getChildByName("red"));
    ASSERT_NE(red, nullptr);
    // The library's 20 downward becomes -20, and the anchor at the top left corner lets the same
    // point serve as the child's origin in both systems.
    EXPECT_EQ(red->getPosition(), (Vec2{10, -20}));
    EXPECT_EQ((Vec2{red->getRotationSkewX(), red->getRotationSkewY()}), (Vec2{30, 40}));
    EXPECT_EQ((Vec2{red->getScaleX(), red->getScaleY()}), (Vec2{2, 3}));
    // Half of 255 is 127.5, and the fraction is cut off.
    EXPECT_EQ(red->getOpacity(), 127);
    EXPECT_EQ(red->getAnchorPoint(), (Vec2{0, 1}));
}

TEST_F(Factory, ATrimmedImageGetsItsMarginsBackUnlessItIsWantedRaw) {
    lib.addLayout("Panel", {child("cut", lib.addImage("Cut", kRed, {8, 6}))});
    lib.data.images[0].size = {20, 30};
    lib.data.images[0].origin = {1, 1};
    lib.data.images[0].frame_offset = {4, 6};

    const Node* wrapper = build("Panel")->getChildByName("cut");
    EXPECT_EQ(wrapper->getContentSize(), (Size{20, 30}));
    // The picture sits 4 - 1 = 3 from the left and 6 - 1 = 5 below the top. In a wrapper 30 high
    // its top is therefore at 25, and with a height of 6 its bottom is at 19.
    EXPECT_EQ(wrapper->getChildren().at(0)->getBoundingBox(), (Rect{{3, 19}, {8, 6}}));

    // Raw leaves out the wrapper: the child is the picture itself, with its top left corner at the
    // origin, so it reaches down to -6.
    const Node* raw = AssetFactory::create(symbol("Panel"), true)->getChildByName("cut");
    EXPECT_EQ(raw->getBoundingBox(), (Rect{{0, -6}, {8, 6}}));
    EXPECT_TRUE(raw->getChildren().empty());
}

TEST_F(Factory, ALoneImageOrTextComesInAnEntityNode) {
    lib.addImage("Red", kRed, {8, 6});
    lib.addTextField("Text", {8, 6});
    // Neither symbol is a layout, yet the caller gets an EntityNode carrying the symbol's id, and
    // its contents hang below the origin as they would inside a panel.
    for (const char* linkid : {"Red", "Text"}) {
        const EntityNode* node = build(linkid);
        EXPECT_EQ(node->getSymbolHash(), symbol(linkid)->getId());
        EXPECT_EQ(NodeUtils::getBoundingBoxWithChilds(node), (Rect{{0, -6}, {8, 6}}));
    }
}

TEST_F(Factory, AMaskHoldsTheChildrenUpToTheNextMask) {
    const uint32_t image = lib.addImage("", kRed, {8, 6});
    const uint32_t mask = lib.addMask({4, 4});
    lib.addLayout("Panel", {child("A", image), child("M", mask), child("P", image), child("Q", image), child("N", mask),
                            child("D", image)});
    const EntityNode* panel = build("Panel");
    // M takes P and Q out of the panel's own list. N only closes that group: it is no MaskNode,
    // and D stays beside it instead of moving inside.
    EXPECT_THAT(childNames(panel), ElementsAre("A", "M", "N", "D"));
    EXPECT_THAT(childNames(panel->getChildByName("M")), ElementsAre("P", "Q"));
    EXPECT_EQ(dynamic_cast<MaskNode*>(panel->getChildByName("N")), nullptr);
}

TEST_F(Factory, AnOutlineAfterAShadowIsDropped) {
    const uint32_t outline = addFilter("#ff0000", 3, 0);
    const uint32_t shadow = addFilter("#00000080", 1, 2);
    lib.addLayout("Panel", {child("both", lib.addTextField("", {})), child("shadowed", lib.addTextField("", {}))});
    // The order in the list decides: the first text has the outline before the shadow and keeps
    // both, the second has them the other way round and keeps just the shadow.
    lib.data.text_fields[0].filters = {outline, shadow};
    lib.data.text_fields[1].filters = {shadow, outline};
    const EntityNode* panel = build("Panel");

    const auto& both = dynamic_cast<engine::Label&>(*panel->getChildByName("both"));
    EXPECT_EQ(both.getOutline(), (engine::Label::Outline{kRed, 3}));
    ASSERT_TRUE(both.getShadow());
    // A distance of 2 at strength 2 and angle 90 gives an offset of 4 straight down, which is
    // negative in node coordinates.
    EXPECT_NEAR(both.getShadow()->offset.distanceTo({0, -4}), 0, 0.001);
    EXPECT_EQ(both.getShadow()->color, (runtime::Rgba{0, 0, 0, 128}));

    const auto& shadowed = dynamic_cast<engine::Label&>(*panel->getChildByName("shadowed"));
    EXPECT_TRUE(shadowed.getShadow());
    EXPECT_FALSE(shadowed.getOutline());
}

TEST_F(Factory, WhatCannotBeBuiltIsNamedInTheLog) {
    lib.addLayout("Panel", {});
    lib.load();
    // Capturing begins after the load, so the list holds only what the three calls below report.
    // The null symbol adds no entry, which is why two errors are expected and not three.
    const support::LogCapture log;
    EXPECT_EQ(AssetFactory::create(nullptr), nullptr);
    EXPECT_EQ(AssetFactory::create("test", "Absent"), nullptr);
    // The symbol exists but is a layout; asking for it as a movie clip yields null and an error,
    // not a node of another type.
    EXPECT_EQ(AssetFactory::createMovieClip("test", "Panel"), nullptr);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("linkid:Absent"), HasSubstr("linkid:Panel")));
}

/// Symbols hang from the screen's top left corner, so the frame's pixels are counted like the library's points.
struct SymbolsOnScreen : support::DrawingFixture, TestLibrary {
    // Puts the node's origin at the top left of a picture 100 points high and hands the node back,
    // so that building and showing fit in one expression.
    template <class T>
    T* show(T* node) {
        node->setPosition(0, 100);
        root->addChild(node);
        return node;
    }

    /// Around the pixels of that colour, with y growing downward.
    Rect areaOf(runtime::Rgba color) {
        // Draws a fresh frame on every call, so a change to the tree shows in the next
        // measurement. An empty result is returned untouched, because flipping it would give a y
        // of 100 and it would no longer equal Rect{}. Otherwise the top is 100 less the highest y:
        // pixels from 30 to 90 start at 10.
        render();
        const Rect bounds = boundsOf(color);
        return bounds == Rect{} ? bounds : Rect{{bounds.minX(), 100 - bounds.maxY()}, bounds.size};
    }
};

TEST_F(SymbolsOnScreen, NestedLayoutsPutEveryPictureWhereTheLibrarySays) {
    const uint32_t inner = lib.addLayout("", {child("", lib.addImage("", kGreen, {10, 20}), 5, 5)});
    lib.addLayout("Panel", {child("", lib.addImage("", kRed, {80, 60}), 10, 10), child("", inner, 20, 10)});
    // Panel was added last, so back() is Panel, and its second object is the inner layout.
    // Doubling x there puts green at 20 + 2 * 5 = 30 with a width of 20, while y stays at 10 + 5 =
    // 15.
    lib.data.layouts.back().objects[1].transform.scale = {2, 1};
    show(build("Panel"));
    EXPECT_EQ(areaOf(kRed), (Rect{{10, 10}, {80, 60}}));
    EXPECT_EQ(areaOf(kGreen), (Rect{{30, 15}, {20, 20}}));
}

TEST_F(SymbolsOnScreen, AMaskCutsItsGroupWithoutMovingIt) {
    const uint32_t mask = lib.addMask({30, 30});
    lib.addLayout("Panel", {child("", mask, 20, 20), child("", lib.addImage("", kRed, {60, 60}), 30, 40),
                            child("", mask), child("", lib.addImage("", kBlue, {10, 10}), 80, 80)});
    show(build("Panel"));
    // The mask covers 20 to 50 both ways and red begins at (30, 40), which leaves 20 by 10 of it.
    // Blue follows the closing mask and is drawn whole.
    EXPECT_EQ(areaOf(kRed), (Rect{{30, 40}, {20, 10}}));
    EXPECT_EQ(areaOf(kBlue), (Rect{{80, 80}, {10, 10}}));
}

TEST_F(SymbolsOnScreen, TextHasItsColourAndAlignmentAndIsCentredUpright) {
    // The expected x of the glyph's centre in a field 100 wide: 7 from either edge, or the middle.
    // Justified text of one letter lies where left-aligned text does.
    const std::pair<const char*, float> centres[] = {{"left", 7}, {"justify", 7}, {"center", 50}, {"right", 93}};
    for (const auto& [align, x] : centres) {
        lib.addTextField(align, {100, 60});
        lib.data.text_fields.back().align = align;
        lib.data.text_fields.back().color = "#00ff00";
    }
    for (const auto& [align, x] : centres) {
        // The previous letter has to go first, since areaOf() would otherwise enclose both.
        root->removeAllChildren();
        // The label is the first child of the entity node that build() returns. An H is
        // symmetrical, so the middle of its pixels is the middle of the glyph.
        dynamic_cast<engine::Label&>(*show(build(align))->getChildren().at(0)).setString("H");
        EXPECT_NEAR(areaOf(kGreen).center().distanceTo({x, 30}), 0, 3) << align;
    }
}

TEST_F(SymbolsOnScreen, ATweenMovesAPictureBeneathTheLayerAboveItAndAClonePlaysAlone) {
    const uint32_t red = lib.addImage("", kRed, {20, 20});
    DataKeyframe start = keyframe(0, red, 0, 0);
    start.tween = 1;
    lib.addClip("Slide", 1000,
                {{keyframe(0, lib.addImage("", kBlue, {10, 100}), 50, 0)}, {start, keyframe(800, red, 80, 40)}});
    MovieClipNode* clip = show(buildClip("Slide"));
    // Nothing red is drawn until the clip has been given a time.
    EXPECT_EQ(areaOf(kRed), Rect{});
    clip->setTime(400);
    // Halfway to the keyframe at 800 red is at (40, 20) and would reach x = 60, but the blue bar
    // of the first layer covers it from 50 on.
    EXPECT_EQ(areaOf(kRed), (Rect{{40, 20}, {10, 20}}));

    MovieClipNode* copy = clip->clone();
    // The original leaves the screen, so what is measured next is the clone, which starts at the
    // time the original had reached.
    root->removeAllChildren();
    show(copy);
    EXPECT_EQ(areaOf(kRed), (Rect{{40, 20}, {10, 20}}));
    copy->setTime(800);
    EXPECT_EQ(areaOf(kRed), (Rect{{80, 40}, {20, 20}}));
}

TEST_F(SymbolsOnScreen, APictureWhoseTextureIsMissingLeavesAGapAndTheRestShows) {
    const support::LogCapture log;
    lib.addLayout("Panel", {child("", lib.addImage("", kRed, {20, 20}), 10, 10),
                            child("", lib.addImage("", kBlue, {20, 20}), 40, 10)});
    lib.data.textures[0].file = "missing.png";
    show(build("Panel"));
    EXPECT_EQ(areaOf(kBlue), (Rect{{40, 10}, {20, 20}}));
    // White is looked for as well as red, so that a quad drawn without its texture would be
    // noticed too.
    for (const runtime::Rgba color : {kRed, kWhite}) EXPECT_EQ(areaOf(color), Rect{});
}

TEST_F(SymbolsOnScreen, ADebugOutlineSurroundsItsNodeWithoutEnlargingIt) {
    lib.addLayout("Panel", {child("", lib.addImage("", kRed, {20, 20}), 30, 40)});
    EntityNode* panel = show(build("Panel"));
    const Rect before = NodeUtils::getBoundingBoxWithChilds(panel);
    AssetFactory::drawBoundingBox(panel, {0, 1, 0, 1});
    EXPECT_EQ(NodeUtils::getBoundingBoxWithChilds(panel), before);
    // The line is 2 wide and centred on the edge of the picture: it reaches 1 outward, making 22,
    // and 1 inward, leaving 18 of red.
    EXPECT_EQ(areaOf(kGreen), (Rect{{29, 39}, {22, 22}}));
    EXPECT_EQ(areaOf(kRed), (Rect{{31, 41}, {18, 18}}));
}

}  // namespace
}  // namespace game
