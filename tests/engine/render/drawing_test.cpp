// What nodes put on the screen, read back pixel by pixel.
#include <gmock/gmock.h>

#include "engine/render/clipping_node.h"
#include "engine/render/color_layer.h"
#include "engine/render/draw_node.h"
#include "engine/render/motion_streak.h"
#include "engine/render/sprite.h"
#include "support/engine/drawing_fixture.h"

namespace engine {
namespace {

using namespace support::colors;
using support::isNear;

// Adds short ways to place coloured boxes and clipping nodes on the screen of 100 by 100 that the
// fixture draws to.
class Drawing : public support::DrawingFixture {
protected:
    static ColorLayer* box(Rect area, Rgba color = kWhite) {
        auto* layer = make<ColorLayer>(color, area.size);
        layer->setPosition(area.origin);
        return layer;
    }

    // The parent takes the node in, and the caller adds whatever the stencil is to cut.
    static ClippingNode* clip(Node* parent, Node* stencil) {
        auto* node = make<ClippingNode>(stencil);
        parent->addChild(node);
        return node;
    }

    static constexpr Rect kScreen{{0, 0}, {100, 100}};
};

TEST_F(Drawing, ASpriteShowsItsRectangleInPointsFromTheTopLeftAndIsNeverStretched) {
    Image image({80, 80}, kBlue);
    // Pixels 40 to 79 of the top 20 rows turn red. At two pixels a point, the sprite's rectangle
    // covers columns 40 to 79 and rows 0 to 39, so its upper half is red and its lower half blue.
    for (int y = 0; y < 20; ++y) std::fill_n(&image.at(40, y), 40, kRed);
    auto* sprite = make<Sprite>(std::make_shared<Texture>(image, 2), Rect{{20, 0}, {20, 20}});
    sprite->setAnchorPoint({0, 0});
    sprite->setContentSize({80, 80});
    root->addChild(sprite);
    // A sprite without a texture shows nothing, even with a rectangle larger than the screen.
    root->addChild(make<Sprite>(nullptr, Rect{{0, 0}, {200, 200}}));
    render();

    EXPECT_THAT(at(10, 15), isNear(kRed));
    EXPECT_THAT(at(10, 5), isNear(kBlue));
    // The sprite keeps its 20 points although its content size says 80.
    EXPECT_THAT(at(25, 25), isNear(kBlack));
}

TEST_F(Drawing, BlendsAsEachFunctionSays) {
    const struct {
        BlendFunc blend;
        Rgba expected;
    } cases[] = {
        {kBlendPremultiplied, {100, 0, 100}},
        {kBlendStraightAlpha, {100, 0, 100}},
        {kBlendAdditive, {100, 0, 200}},
        {kBlendDisabled, {100, 0, 0}},
    };
    // The tint turns the texel into (200, 0, 0) and the opacity halves it to 100. Over blue 200,
    // normal blending keeps half of the blue, adding keeps all of it and disabled blending none.
    root->addChild(box(kScreen, {0, 0, 200, 255}));
    Sprite* sprite = addSprite({200, 200, 0, 255});
    sprite->setColor({255, 0, 0});
    sprite->setOpacity(128);
    for (const auto& [blend, expected] : cases) {
        sprite->setBlendFunc(blend);
        render();
        EXPECT_THAT(at(50, 50), isNear(expected));
    }
}

TEST_F(Drawing, QuadsOfOnePaintShareADrawCallAndThoseOffScreenCostNone) {
    const auto texture = addSprite(kRed)->getTexture();
    for (int i = 0; i < 1000; ++i) root->addChild(make<Sprite>(texture));
    // This one has another texture and would split the run of red quads, but it lies off the
    // screen and is dropped.
    addSprite(kBlue)->setPositionX(500);
    root->addChild(make<Sprite>(texture));
    render();
    EXPECT_EQ(screen.renderer().drawCalls(), 1);

    for (int i = 0; i < 2000; ++i) root->addChild(make<Sprite>(texture));
    // The last of 3,002 red sprites is moved to the corner, so the pixel there is red only if the
    // final batch was sent as well.
    root->getChildren().back()->setPosition(100, 100);
    render();
    EXPECT_THAT(at(99, 99), isNear(kRed)) << "a quad beyond the first full batch";
}

/// Chips and their marks, in drawing order: a quad may go out ahead only of pictures that it does not touch.
TEST_F(Drawing, AQuadJoinsAnEarlierCallOfItsPaintOnlyPastWhatItDoesNotOverlap) {
    const struct {
        const char* layout;
        // Placed at 70, the second chip touches nothing drawn before it and joins the first red
        // call, which makes two calls. Placed at 30 it spans 20 to 40 and covers part of the first
        // mark, so it needs a third call, while the second mark still joins the first blue one.
        float secondChipX;  // The first chip spans 10 to 30 and its mark 15 to 25; the second mark spans 65 to 75.
        int drawCalls;
        Rgba at22;
    } cases[] = {
        {"apart", 70, 2, kBlue},
        {"the second chip covers part of the first mark", 30, 3, kRed},
    };
    const auto red = addSprite(kRed)->getTexture();
    const auto blue = addSprite(kBlue)->getTexture();
    const auto place = [this](const std::shared_ptr<Texture>& texture, float x, float size) {
        auto* sprite = make<Sprite>(texture, Rect{{0, 0}, {size, size}});
        sprite->setPosition(x, 50);
        root->addChild(sprite);
    };
    for (const auto& [layout, secondChipX, drawCalls, at22] : cases) {
        // This also removes the two sprites that supplied the textures; red and blue keep those
        // alive.
        root->removeAllChildren();
        place(red, 20, 20);
        place(blue, 20, 10);
        place(red, secondChipX, 20);
        place(blue, 70, 10);
        render();

        EXPECT_EQ(screen.renderer().drawCalls(), drawCalls) << layout;
        EXPECT_THAT(at(12, 50), isNear(kRed)) << layout;
        EXPECT_THAT(at(17, 50), isNear(kBlue)) << layout;
        EXPECT_THAT(at(22, 50), isNear(at22)) << layout;
        EXPECT_THAT(at(70, 50), isNear(kBlue)) << layout;
        // Eight to the right of its centre lies inside the chip but outside either mark.
        EXPECT_THAT(at(static_cast<int>(secondChipX) + 8, 50), isNear(kRed)) << layout;
    }
}

TEST_F(Drawing, ScissorsNestAndFollowTheViewport) {
    Renderer& renderer = screen.renderer();
    // The viewport shows 100 by 100 units on 50 by 50 pixels, so scissors shrink to half as well.
    renderer.beginFrame({20, 10, 50, 50}, {100, 100});
    renderer.pushScissor({{0, 0}, {60, 60}});
    // The two scissors meet between 40 and 60, which is pixels 20 to 29 counted from the corner of
    // the viewport.
    renderer.pushScissor({{40, 40}, {60, 60}});
    renderer.fillRect(kScreen, kRed);
    renderer.popScissor();
    // With the inner scissor gone the outer one applies again and cuts the blue strip at 60, which
    // is pixel 30.
    renderer.fillRect({{0, 0}, {100, 10}}, kBlue);
    renderer.popScissor();
    renderer.endFrame();
    frame = renderer.readFrame();

    EXPECT_THAT(at(20, 20), isNear(kRed));
    EXPECT_THAT(at(29, 29), isNear(kRed));
    EXPECT_THAT(at(19, 25), isNear(kBlack));
    EXPECT_THAT(at(30, 25), isNear(kBlack));
    EXPECT_THAT(at(10, 2), isNear(kBlue));
    EXPECT_THAT(at(40, 2), isNear(kBlack));
}

TEST_F(Drawing, ClippingNodesNestAndLeaveNoTrace) {
    auto* disc = make<DrawNode>();
    disc->drawDot({40, 50}, 40, {1, 1, 1, 1});
    ClippingNode* outer = clip(root, disc);
    outer->addChild(box(kScreen, kBlue));
    ClippingNode* hole = clip(outer, box({{30, 40}, {20, 20}}));
    // Inverted, the square lets through what lies outside it, so the red inside this node is
    // missing there.
    hole->setInverted(true);
    clip(hole, box({{0, 45}, {100, 55}}))->addChild(box(kScreen, kRed));
    // Drawn after the nested masks, this shows whether the disc alone is in force again.
    outer->addChild(box({{0, 70}, {100, 5}}, kGreen));

    // The stencil draws nothing itself; its children make up the mask.
    auto* corners = make<Node>();
    corners->addChild(box({{0, 0}, {5, 5}}));
    corners->addChild(box({{95, 95}, {5, 5}}));
    clip(root, corners)->addChild(box(kScreen, kWhite));
    render();

    EXPECT_THAT(at(20, 50), isNear(kRed)) << "inside all three";
    EXPECT_THAT(at(40, 50), isNear(kBlue)) << "in the hole";
    EXPECT_THAT(at(40, 30), isNear(kBlue)) << "outside the innermost";
    // From the centre (40, 50) this is 36 away on both axes, about 51 in all and beyond the radius
    // of 40.
    EXPECT_THAT(at(76, 86), isNear(kBlack)) << "outside the disc, within its bounds";
    EXPECT_THAT(at(40, 72), isNear(kGreen)) << "the outer mask holds again";
    EXPECT_THAT(at(78, 72), isNear(kBlack));
    EXPECT_THAT(at(2, 2), isNear(kWhite)) << "the next mask starts clean";
}

TEST_F(Drawing, AStencilCountsWhereItsAlphaPassesTheThreshold) {
    Image image({100, 100}, {100, 100, 100, 100});
    // The left half has an alpha of 150 / 255 = 0.59 and the right half 100 / 255 = 0.39, so a
    // threshold of 0.5 falls between them.
    for (int y = 0; y < 100; ++y) std::fill_n(&image.at(0, y), 50, Rgba{150, 150, 150, 150});
    auto* stencil = make<Sprite>(std::make_shared<Texture>(image));
    stencil->setPosition(50, 50);
    ClippingNode* node = clip(root, stencil);
    node->addChild(box(kScreen, kRed));

    render();
    // The default threshold lets the fainter half through.
    EXPECT_THAT(at(75, 50), isNear(kRed));
    node->setAlphaThreshold(0.5f);
    render();
    EXPECT_THAT(at(25, 50), isNear(kRed));
    EXPECT_THAT(at(75, 50), isNear(kBlack));
    stencil->setScaleX(0);
    render();
    // A stencil squeezed to nothing hides everything; it must not be taken for no stencil at all.
    EXPECT_THAT(at(49, 50), isNear(kBlack));
}

TEST_F(Drawing, APolygonsBorderStraddlesItsEdgeAndCoversEachPixelOnce) {
    const Vec2 corners[] = {{20, 20}, {80, 20}, {80, 80}, {20, 80}};
    auto* shape = make<DrawNode>();
    // A border of 4 reaches 2 to either side of the edge at 20, from 18 to 22. At half opacity it
    // mixes with black outside and with the blue fill inside.
    shape->drawPolygon(corners, {0, 0, 1, 1}, 4, {1, 0, 0, 0.5f});
    root->addChild(shape);
    render();

    EXPECT_THAT(at(17, 50), isNear(kBlack));
    EXPECT_THAT(at(18, 50), isNear({128, 0, 0}));
    // Two sides meet in this corner. Painted twice, it would be about 191 instead of 128.
    EXPECT_THAT(at(18, 18), isNear({128, 0, 0}));
    EXPECT_THAT(at(21, 50), isNear({128, 0, 127}));
    EXPECT_THAT(at(22, 50), isNear(kBlue));
}

TEST_F(Drawing, AStreakFadesBehindItsNodeAndThenVanishes) {
    auto* streak = make<MotionStreak>(1, 1, 12, kRed.rgb(), nullptr);
    root->addChild(streak);
    for (float x = 10; x <= 90; x += 10) {
        streak->setPosition(x, 50);
        streak->update(0.1f);
    }
    render();
    // The streak passed x 80 one update ago, so 0.1 of its one second has gone: 0.9 * 255 is about
    // 230. At x 30 six updates have gone by, which leaves 0.4.
    EXPECT_THAT(at(80, 50), isNear({230, 0, 0}));
    EXPECT_THAT(at(30, 50), isNear({103, 0, 0}));
    // The width of 12 reaches 6 to either side of y 50, so 58 is outside.
    EXPECT_THAT(at(80, 58), isNear(kBlack));
    EXPECT_THAT(at(5, 50), isNear(kBlack));

    // By now even the newest point is older than the fade of one second.
    streak->update(1.1f);
    render();
    EXPECT_THAT(at(80, 50), isNear(kBlack));
}

}  // namespace
}  // namespace engine
