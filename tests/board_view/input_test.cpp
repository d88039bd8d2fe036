// Touches, boosters, hints and the tutorial's cover.
#include "board_view_test.h"

namespace game {
namespace {

using BoardInput = BoardViewTest;
using testing::IsEmpty;
using testing::SizeIs;

// The request comes during the move itself, without a release, and runs from the pressed cell. (3,
// 0) differs from (2, 1) on both axes, so that diagonal asks for nothing.
TEST_F(BoardInput, ADragAsksForOneSwapOnceTheFingerIsOverANeighbour) {
    ShownBoard board(stage, plainStage());
    board.press(board.worldOf({2, 1}));
    board.moveTo(board.worldOf({3, 0}));
    EXPECT_THAT(board.events(EventKind::TrySwap), IsEmpty());

    board.moveTo(board.worldOf({2, 0}));
    // (1, 1) is also a neighbour of (2, 1). A drag that stayed live after its request would ask
    // again here and make the count 2.
    board.moveTo(board.worldOf({1, 1}));
    const auto swaps = board.events(EventKind::TrySwap);
    ASSERT_THAT(swaps, SizeIs(1));
    EXPECT_EQ(swaps[0].swap.from, (CellPoint{2, 1}));
    EXPECT_EQ(swaps[0].swap.to, (CellPoint{2, 0}));
    EXPECT_EQ(timesHeard("move"), 1);
}

TEST_F(BoardInput, TapsSelectAndASecondTapOnANeighbourSwaps) {
    ShownBoard board(stage, plainStage());
    const auto isSelected = [&](int x, int y) { return board.view().getCell(x, y)->isSelected(); };
    board.tap({0, 3});
    EXPECT_TRUE(isSelected(0, 3));
    board.tap({0, 3});
    EXPECT_FALSE(isSelected(0, 3));

    // (0, 2) and (2, 1) are not neighbours, so the second tap moves the selection instead of
    // swapping. Only (2, 0), next to the newly selected cell, completes a swap.
    board.tap({0, 2});
    board.tap({2, 1});
    EXPECT_FALSE(isSelected(0, 2));
    EXPECT_TRUE(isSelected(2, 1));
    EXPECT_THAT(board.events(EventKind::TrySwap), IsEmpty());

    board.tap({2, 0});
    ASSERT_THAT(board.events(EventKind::TrySwap), SizeIs(1));
    EXPECT_EQ(board.events(EventKind::TrySwap)[0].swap.from, (CellPoint{2, 1}));
    EXPECT_FALSE(isSelected(2, 1));
}

TEST_F(BoardInput, AQuickDoubleTapLeavesTheChipAtItsSize) {
    ShownBoard board(stage, plainStage());
    // The second press follows the first release with no run between them, so it can meet a chip
    // that is still changing size.
    for (int tap = 0; tap < 2; ++tap) {
        board.press(board.worldOf({0, 3}));
        board.run(0.1f);
        board.release();
    }
    board.run(1);
    EXPECT_FLOAT_EQ(board.at({0, 3}).getScale(), 1);
}

TEST_F(BoardInput, AnObjectThatDiesUnderTheFingerStillLeaves) {
    ShownBoard board(stage, plainStage());
    // A counted reference keeps the view alive after it has left the board, so that its parent can
    // still be asked for.
    const engine::RefPtr<ObjectView> held = &board.at({0, 3});
    board.press(board.worldOf({0, 3}));
    held->getObject()->markKilled();
    board.view().objectDie(*held, {}, {});
    // Straight to the view: the death's own lock would hold the release back until the object is gone.
    board.view().onEvent(EventData::createTouchEnd());
    board.run(1);
    EXPECT_FALSE(held->getParent());
}

TEST_F(BoardInput, TouchesThatArriveInMidTurnAreDropped) {
    ShownBoard board(stage, plainStage());
    board.drag({2, 1}, {2, 0});
    // (3, 3) and (4, 3) are neighbours, so these touches would make a second request if they were
    // kept until the turn had ended.
    const engine::Vec2 from = board.worldOf({3, 3});
    const engine::Vec2 to = board.worldOf({4, 3});
    board.dispatcher().push(EventData::createTouchBegan(from.x, from.y));
    board.dispatcher().push(EventData::createTouchMove(to.x, to.y));
    board.settle();
    EXPECT_THAT(board.events(EventKind::TrySwap), SizeIs(1));
}

TEST_F(BoardInput, ABoosterCoversWhatItCannotTakeAndForgetsTheSelection) {
    // Strings run from the top row down while y counts upwards, so the gap is drawn at (4, 0). The
    // fruit above it drop and leave (4, 3) as the empty cell, which is the one that gets the
    // cover.
    ShownBoard board(stage, packedStage({"BYPBY", "YPBYP", "GBRGB", "RRGY."}));
    board.tap({2, 1});
    board.arm("@boosters/booster_hammer");
    const auto covers = findAll(board.view().getRoot(), "hud/hud_play", "LockCell");
    ASSERT_THAT(covers, SizeIs(1));

    board.tap({4, 3});
    EXPECT_EQ(covers[0]->getPosition(), board.view().getCell(4, 3)->getPosition());
    EXPECT_THAT(board.events(EventKind::UseBooster), IsEmpty());

    board.disarm();
    // (2, 0) is next to (2, 1), which was tapped before the booster was armed. A selection that
    // outlived the booster would turn this tap into a swap.
    board.tap({2, 0});
    EXPECT_THAT(findAll(board.view().getRoot(), "hud/hud_play", "LockCell"), IsEmpty());
    EXPECT_THAT(board.events(EventKind::TrySwap), IsEmpty());
}

TEST_F(BoardInput, TheSwapBoosterForcesTheSwapAndIsThenUsed) {
    ShownBoard board(stage, plainStage());
    board.arm("@boosters/booster_glove");
    // Compared by address later: the same view has to arrive in the other cell, not a new one that
    // looks alike.
    const ObjectView* dragged = &board.at({0, 3});
    board.drag({0, 3}, {1, 3});
    board.settle();
    EXPECT_EQ(&board.at({1, 3}), dragged);
    ASSERT_THAT(board.events(EventKind::UseBooster), SizeIs(1));
    EXPECT_EQ(board.events(EventKind::UseBooster)[0].booster.cell, (CellPoint{0, 3}));
    EXPECT_TRUE(showsModel(board));
}

TEST_F(BoardInput, TheTutorialPulseEndsWithoutStoppingAnotherAnimation) {
    ShownBoard board(stage, plainStage());
    board.view().animateBoosterTutorialTarget({0, 3});
    int calls = 0;
    board.at({0, 3}).transformSpawn(1, [&] { ++calls; });
    board.run(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(support::isAtRest(board.view()));
}

TEST_F(BoardInput, TheHintComesAfterItsTimeRepeatsAndEndsAtATouch) {
    ShownBoard board(stage, plainStage());
    const ConfRule& rules = boardRules();
    const auto isHinting = [&] { return !support::isAtRest(board.view()); };
    board.run(rules.hint_after_sec - 0.1f);
    EXPECT_FALSE(isHinting());
    board.run(0.3f);
    EXPECT_TRUE(isHinting());
    // The hint is already about 0.2 seconds old, so running its full length ends a little after
    // it. The same margin carries the next wait past the start of the second hint.
    board.run(rules.hint_speed * static_cast<float>(rules.hint_repeat));
    EXPECT_FALSE(isHinting());
    board.run(rules.hint_after_sec);
    EXPECT_TRUE(isHinting());

    board.press({-1, -1});
    EXPECT_FALSE(isHinting());
    EXPECT_TRUE(showsModel(board));
}

TEST_F(BoardInput, TheHintPrefersASpecialSwap) {
    ShownBoard board(stage, packedStage({"BYPMM", "YPBYP", "GBRGB", "RRGYP"}));
    std::vector<Move> moves = board.data().getPossibleMoves();
    // Reversed, so that the choice cannot rest on the order in which the board lists its moves.
    std::reverse(moves.begin(), moves.end());
    board.view().onEvent(EventData::createChangeState(GameState::Idle));
    board.view().lightMove(moves);
    board.run(boardRules().hint_after_sec + 0.2f);

    // A special swap is known by its empty list of cells. The picture has to offer one, because
    // the result is dereferenced at once.
    const Move& special =
        *std::find_if(moves.begin(), moves.end(), [](const Move& move) { return move.cells.empty(); });
    EXPECT_EQ(board.at(special.from->getPosition()).getActionName(), "jump");
}

TEST_F(BoardInput, ATutorialDarkensTheCellsOutsideItsStepUntilItEnds) {
    support::TextStage conf = packedStage({"#YPBY", "YPBYP", "GBRGB", "RRGYP"});
    ConfTutorialStep& step = conf.tutorial.emplace_back().steps.emplace_back();
    // The order matters: front() becomes the chip to swap, so (2, 1) comes first and the drag
    // below starts from it.
    for (const int y : {1, 0}) {
        auto& cell = step.chip_coords.emplace_back();
        cell.x = 2;
        cell.y = y;
    }
    step.chip_to_swap_coord = step.chip_coords.front();
    ShownBoard board(stage, conf, true);
    const auto countCovers = [&] {
        board.run(0.1f);
        const auto& covers = board.view().getRoot()->getChildByName("tutorial layer")->getChildren();
        return std::count_if(covers.begin(), covers.end(), [](const auto& cover) { return cover->isVisible(); });
    };
    // Of 5 x 4 = 20 cells, two belong to the step and one is the # in the corner, which gets no
    // cover: 17 remain.
    EXPECT_EQ(countCovers(), 20 - 2 - 1);

    board.drag({2, 1}, {2, 0});
    board.settle();
    EXPECT_EQ(countCovers(), 0);
}

}  // namespace
}  // namespace game
