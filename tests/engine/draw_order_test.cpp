/*
 * Checks the order in which a node tree is drawn and what clipping and a scene fade leave on the
 * screen. In the order tests, Letter nodes append to one shared string as the renderer visits
 * them, so the string is the drawing order, with brackets where a subtree is opened and closed.
 * The clipping and fade tests use real layers and compare pixels instead.
 */
#include "engine/draw_order.h"

#include <gmock/gmock.h>

#include "engine/render/color_layer.h"
#include "engine/widgets/layout.h"
#include "support/engine/offscreen.h"
#include "support/engine/stage.h"

namespace engine {
namespace {

using support::isNear;

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};

/// Writes its letter when it is drawn, unless it shows nothing, and parentheses around its subtree if it brackets that.
struct Letter : Node {
    Letter(std::string& paper, char mark) : page(paper), letter(mark) {}

    void draw(Renderer&, const Affine&) override { page += letter; }
    bool drawsItself() const override { return shows; }
    bool bracketsSubtree() const override { return brackets; }
    void beginSubtree(Renderer&, const Affine&) override { page += '('; }
    void endSubtree(Renderer&, const Affine&) override { page += ')'; }

    std::string& page;
    char letter;
    bool shows = true;
    bool brackets = false;
};

class DrawingOrder : public testing::Test {
protected:
    Letter* add(Node* parent, char letter, int localZ = 0) {
        auto* node = make<Letter>(page, letter);
        parent->addChild(node, localZ);
        return node;
    }

    std::string drawn() {
        screen.draw(*root);
        // Taking the text leaves the page empty, so a second call in the same test starts afresh.
        return std::exchange(page, {});
    }

    support::Offscreen screen{{64, 96}};
    RefPtr<Node> root = makeRef<Node>();
    std::string page;
};

TEST_F(DrawingOrder, NegativeLocalZGoesBeneathTheParentAndHiddenSubtreesAreSkipped) {
    Node* parent = add(root, 'b');
    add(parent, 'c');
    add(parent, 'a', -1);
    Node* hidden = add(root, '!');
    hidden->setVisible(false);
    // The global Z would lift this child out of its hidden parent; it must still not be drawn.
    add(hidden, '!')->setGlobalZOrder(1);
    EXPECT_EQ(drawn(), "abc");
}

TEST_F(DrawingOrder, GlobalZLiftsASubtreeButNotOutOfItsGroup) {
    Node* map = add(root, 'm');
    Node* arrow = add(map, 'a');
    add(arrow, 'i');
    add(map, 'p');
    add(root, 'w');
    arrow->setGlobalZOrder(10);
    // The arrow takes its child along and goes behind w, past everything at global Z 0.
    EXPECT_EQ(drawn(), "mpwai");

    map->setDrawGroup(true);
    // As a group, the map sorts the arrow among its own nodes, so w comes after all of them.
    EXPECT_EQ(drawn(), "mpaiw");
    map->setGlobalZOrder(20);
    EXPECT_EQ(drawn(), "wmpai");
}

TEST_F(DrawingOrder, ALiftedNodeIsPutBackInsideEveryBracketAroundIt) {
    Letter* outer = add(root, 'a');
    Letter* inner = add(outer, 'b');
    Node* lifted = add(inner, 'c');
    add(outer, 'd');
    Letter* neighbour = add(root, 'e');
    outer->brackets = inner->brackets = neighbour->brackets = true;
    EXPECT_EQ(drawn(), "(a(bc)d)(e)");

    lifted->setGlobalZOrder(1);
    // Lifted out of a and b, c needs both their brackets opened again around it, without their
    // letters. The neighbour e is no ancestor and adds none.
    EXPECT_EQ(drawn(), "(a(b)d)(e)((c))");
}

TEST_F(DrawingOrder, OnlyWhatShowsSomethingIsDrawnOrBracketed) {
    Letter* empty = add(root, 'x');
    Letter* holder = add(root, 'y');
    add(holder, 'z');
    empty->shows = holder->shows = false;
    empty->brackets = holder->brackets = true;
    // Nothing shows beneath x, so its brackets are left out too; y shows nothing itself but
    // brackets the visible z.
    EXPECT_EQ(drawn(), "(z)");
}

TEST_F(DrawingOrder, AClippingLayoutCutsItsChildrenOffAtItsEdges) {
    auto* layout = make<Layout>();
    // At scale 2 the width of 10 covers 20 pixels: column 19 is the last inside and column 20 the
    // first outside.
    layout->setContentSize({10, 48});
    layout->setScale(2);
    layout->setClippingEnabled(true);
    layout->addChild(make<ColorLayer>(kRed, Size{64, 96}));
    root->addChild(layout);

    const Image frame = screen.render(*root);
    EXPECT_THAT(frame.at(19, 1), isNear(kRed));
    EXPECT_THAT(frame.at(20, 1), isNear(kBlack));
}

TEST_F(DrawingOrder, AFadeGoesFromTheOldSceneThroughBlackToTheNew) {
    support::Stage stage;
    stage.add(make<ColorLayer>(kWhite, Size{640, 960}));
    Director::getInstance().replaceScene(make<Scene>(make<ColorLayer>(kRed, Size{640, 960})), 4);
    // One step per second of a four-second fade: half white, black at the middle, half red, full
    // red.
    for (const Rgba expected : {Rgba{128, 128, 128}, kBlack, Rgba{128, 0, 0}, kRed}) {
        stage.step(1);
        EXPECT_THAT(screen.renderRunningScene().at(63, 95), isNear(expected));
    }
}

}  // namespace
}  // namespace engine
