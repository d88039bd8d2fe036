/*
 * Plays touches on a stage and checks what buttons, scrolling lists and page views make of them.
 * The stage delivers presses, moves and releases at world positions and lets time pass, so a test
 * can tell what happens at the release from what an animation does afterwards. Callbacks gather
 * the outcomes in strings, vectors and counters, while positions are read from the widgets. The
 * fixtures build their widgets anew for each test.
 */
#include <gmock/gmock.h>

#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/page_view.h"
#include "support/engine/stage.h"

namespace engine {
namespace {

template <class W>
W* sized(float width, float height) {
    W* widget = make<W>();
    widget->setContentSize({width, height});
    return widget;
}

/// Ten buttons 100 high and 10 apart, in a list that shows y from 200 to 500.
class List : public testing::Test {
protected:
    List() {
        // Anchored by its top left corner, so a list 300 high placed at 500 reaches down to 200.
        list->setAnchorPoint({0, 1});
        list->setPosition(0, 500);
        list->setItemsMargin(10);
        // Each button goes in at the front, so the rows are added backwards to leave row 0 on top.
        for (int row = 9; row >= 0; --row) {
            auto* button = sized<Button>(200, 100);
            button->setTouchCallback([this, row](TouchPhase phase, const Touch&) {
                if (phase == TouchPhase::Ended) clicks += std::to_string(row);
                if (phase == TouchPhase::Cancelled) clicks += 'x';
            });
            list->insertItem(button, 0);
        }
    }

    // The stage must be declared before the list, whose initialiser already uses it.
    support::Stage stage;
    ListView* list = stage.add(sized<ListView>(200, 300));
    std::string clicks;
};

TEST_F(List, StacksItsItemsFromTheTopAndWhatIsCutOffCannotBePressed) {
    // Row 0 lies from 400 to 500, row 1 from 290 to 390 and row 2 from 180 to 280. So 395 falls
    // into a gap, and 199 would hit row 2 but lies below the list's edge.
    for (const float y : {499.f, 395.f, 389.f, 201.f, 199.f}) stage.tap({50, y});
    EXPECT_EQ(clicks, "012");

    // Row 3 lies from 70 to 170, entirely below the list, and can be pressed once nothing is cut
    // off.
    list->setClippingEnabled(false);
    stage.tap({50, 100});
    EXPECT_EQ(clicks, "0123");
}

TEST_F(List, IsDraggedByItsButtonsWithoutClickingThem) {
    stage.press({50, 250});
    stage.moveTo({50, 400});
    // Holding still before the release takes away the speed, so the list stays at the 150 that the
    // finger moved.
    stage.run(0.5f);
    stage.release({50, 400});
    stage.run(1);
    EXPECT_EQ(clicks, "x");
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 150);
}

TEST_F(List, GlidesOnAfterAFlickUntilItIsCaughtOrEnds) {
    stage.drag({50, 250}, {50, 350}, 0.1f);
    stage.run(0.2f);
    // The finger moved 100 and the glide carried the list past 200. A touch stops it where it is.
    stage.tap({50, 250});
    const float caught = list->getScrollOffset();
    EXPECT_GT(caught, 200);
    stage.run(1);
    EXPECT_EQ(list->getScrollOffset(), caught);

    stage.drag({50, 210}, {50, 490}, 0.1f);
    stage.run(3);
    // Ten buttons and nine gaps are 1090 high; less the 300 that show, 790 is the furthest offset.
    EXPECT_EQ(list->getScrollOffset(), 790);
    EXPECT_FLOAT_EQ(list->getScrollBar().getBoundingBox().minY(), 8);
}

TEST(Buttons, ClickOnlyWhenShownAndReleasedInside) {
    support::Stage stage;
    auto* button = stage.add(sized<Button>(100, 100));
    std::vector<TouchPhase> phases;
    button->setTouchCallback([&](TouchPhase phase, const Touch&) { phases.push_back(phase); });
    // Both presses begin inside; 110 is beyond the button's edge, so the second ends in a
    // cancellation. The hidden tap adds no phase at all.
    for (const float releaseX : {90.f, 110.f}) {
        stage.press({10, 10});
        stage.release({releaseX, 10});
    }
    stage.scene().setVisible(false);
    stage.tap({10, 10});
    using enum TouchPhase;
    EXPECT_THAT(phases, testing::ElementsAre(Began, Ended, Began, Cancelled));
}

class Pages : public testing::Test {
protected:
    /// Three pages of 400 by 300 that take touches themselves.
    template <class P = PageView>
    P* makePager() {
        P* pager = sized<P>(400, 300);
        for (size_t index = 0; index < 3; ++index) {
            auto* page = make<Layout>();
            page->setTouchEnabled(true);
            pager->insertPage(page, index);
        }
        pager->setEventCallback([this](Ref*, PageView::Event) { ++turns; });
        return pager;
    }

    // The pager stays at the origin, so a page at rest in view has its corner at zero.
    static Vec2 cornerOf(const PageView& pager, size_t page) { return pager.getPages()[page]->convertToWorldSpace({}); }

    support::Stage stage;
    int turns = 0;
};

TEST_F(Pages, SettleOnTheNearestPageButNeverSkipOne) {
    PageView* pager = stage.add(makePager());
    const struct {
        float dragged;
        // Each drag starts from the page that the last one left. A page is 400 wide: 190 is under
        // half and springs back, 210 turns, and 900 still turns only one. The ends hold against
        // 300.
        size_t page;
    } drags[] = {{300, 0}, {-190, 0}, {-900, 1}, {-210, 2}, {-300, 2}, {210, 1}};
    for (const auto& [dragged, page] : drags) {
        SCOPED_TRACE(dragged);
        stage.drag({200, 100}, {200 + dragged, 150});
        EXPECT_EQ(pager->getCurrentPageIndex(), page);
        stage.run(1);
        EXPECT_EQ(cornerOf(*pager, page), Vec2{});
    }
    // One event for each of the six drags, also for those that return to the same page.
    EXPECT_EQ(turns, 6);
}

TEST_F(Pages, ScrollingSetsTheIndexAtOnceAlsoOutsideAScene) {
    PageView* pager = makePager();
    pager->scrollToPage(2);
    // There is no page 3, so this request changes nothing.
    pager->scrollToPage(3);
    EXPECT_EQ(pager->getCurrentPageIndex(), 2);
    EXPECT_EQ(cornerOf(*pager, 2), Vec2{});

    stage.add(pager)->scrollToPage(1);
    EXPECT_EQ(pager->getCurrentPageIndex(), 1);
    // Within a scene the pages glide: after one step page 1 is still on its way in from -400.
    stage.step();
    EXPECT_THAT(cornerOf(*pager, 1).x, testing::AllOf(testing::Gt(-400), testing::Lt(0)));
}

TEST_F(Pages, ASubclassCanForbidOneDirection) {
    struct ForwardOnly : PageView {
        void handleMoveLogic(const Touch& touch) override {
            // The drag is recorded even when it is not followed; only the scrolling is withheld.
            const Vec2 offset = recordDrag(touch);
            if (getDragDirection() != DragDirection::Down) scrollPages(offset);
        }
    };
    PageView* pager = stage.add(makePager<ForwardOnly>());
    pager->setDirection(PageView::Direction::Vertical);
    // The upward drag is refused page 0's way back...
    for (const float dragged : {200.f, -200.f}) {
        // Dragging up by 200, more than half of the 300 that a page is high, turns to page 1. The
        // drag back down moves nothing, so page 1 stays.
        stage.drag({200, 150}, {200, 150 + dragged});
        stage.run(1);
        EXPECT_EQ(cornerOf(*pager, 1), Vec2{});
    }
}

}  // namespace
}  // namespace engine
