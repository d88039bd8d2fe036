/*
 * Plays turns on small drawn boards and checks what they leave behind: events in order, moves,
 * score, state and picture. A swap goes in through the board or its dispatcher, updates carry the
 * board through its states until it is idle again, and the events of that swap are then read.
 * Other tests cover the end of a stage, the bonus after a win, the list of possible moves and the
 * shuffle of a stuck board.
 */
#include "support/board/board_test.h"

namespace game {
namespace {

using enum EventKind;

/// Two moves, each of its own: (2, 0) with (3, 0), and (7, 0) with (8, 0).
TextStage twoMoves() {
    // Either swap makes a row of three: the first turns "RRGR" into "RRRG", the second "BBGB" into
    // "BBBG". The X at x = 4 keeps the two apart, so one can be played without spoiling the other.
    return TextStage({"RRGRXBBGB"});
}

TEST(Turn, AGoodSwapCostsOneMoveAndReopensInput) {
    Board board(twoMoves());
    board.swap({3, 0}, {2, 0});
    EXPECT_THAT(board.eventKinds(),
                ElementsAre(ChangeState, Swap, EventKind::EventTree, Fall, UpdateBonus, ChangeState));
    EXPECT_EQ(board.events().front().state, GameState::Busy);
    EXPECT_EQ(board.events().back().state, GameState::Idle);
    EXPECT_EQ(board->getMoves(), 9u);
}

TEST(Turn, CascadesRaiseTheComboExceptWhileTheBoardOpens) {
    Board board({"GXXXX", "RXXXX", "RXXXX", "BRXXX", "GXXXX", "GXXXX"}, kAsDrawn);
    board.settle();
    // The red goes into column 0 and completes three reds for 30 points. The green above then
    // drops onto the two greens below, and that second line counts double.
    board.swap({1, 2}, {0, 2});
    EXPECT_EQ(board->getScore(), 30u + 2 * 30);
    EXPECT_EQ(board->getCombo(), 1u);
    EXPECT_EQ(board->getMoves(), 9u);

    // The same column, already lined up as the board opens: two lines at 30 each, with no
    // doubling.
    EXPECT_EQ(Board({"G", "R", "R", "R", "G", "G"})->getScore(), 60u);

    for (int i = 0; i < 10; ++i) {
        board->upCombo();
    }
    EXPECT_EQ(board.at({0, 0}).getCombo(), 5u);
}

TEST(Turn, ASwapThatDoesNothingIsTakenBackAndAnImpossibleOneRefused) {
    Board board(twoMoves());
    board.swap({1, 0}, {2, 0});
    EXPECT_THAT(board.eventKinds(), ElementsAre(ChangeState, Swap, UpdateBonus, ChangeState, Rollback));
    EXPECT_EQ(board.events().back().swap.from, (CellPoint{1, 0}));
    // The X cannot be swapped, so no Swap event comes; the swap off the board below raises no
    // event at all.
    board.swap({3, 0}, {4, 0});
    EXPECT_THAT(board.eventKinds(), ElementsAre(ChangeState, Rollback));
    board.swap({0, 0}, {-1, 0});
    EXPECT_THAT(board.events(), IsEmpty());
    EXPECT_THAT(board.picture(), ElementsAre("RRGRXBBGB"));
    EXPECT_EQ(board->getMoves(), 10u);
}

TEST(Turn, SwapsDuringATurnAreDropped) {
    Board board(twoMoves());
    board.dispatcher().push(EventData::createTrySwap({3, 0}, {2, 0}));
    while (board->getState() != GridData::State::Idle) {
        // Both are pushed again in each round, so that they meet the turn in whatever state it is.
        // Either one getting through would complete the blues.
        board.dispatcher().push(EventData::createTrySwap({7, 0}, {8, 0}));
        board.dispatcher().push(EventData::createForceSwap({7, 0}, {8, 0}));
        board->update();
    }
    EXPECT_THAT(board.picture(), ElementsAre("...GXBBGB"));
    EXPECT_EQ(board->getMoves(), 9u);
}

TEST(Turn, WaitsWhileTheDispatcherIsLocked) {
    Board board(twoMoves(), kAsDrawn);
    const DispatcherLock animation = board.dispatcher().hold();
    board->update();
    EXPECT_EQ(board->getState(), GridData::State::Transform);
    animation.release();
    board.dispatcher().update();
    board->update();
    EXPECT_EQ(board->getState(), GridData::State::FallAndSpawn);
}

TEST(Turn, OutOfMovesTheStageEndsAndBoughtMovesResumeIt) {
    TextStage stage = twoMoves();
    stage.end_condition.moves = 1;
    Board board(stage);
    board.swap({3, 0}, {2, 0});
    EXPECT_TRUE(board.isOver());
    EXPECT_FALSE(board->isWin());

    board->addMoves(5);
    board.swap({8, 0}, {7, 0});
    EXPECT_EQ(board->getMoves(), 4u);
}

TEST(Turn, WinningNeedsTheGoalsAndTheFirstStar) {
    editRules().no_hero_mode = 1;
    TextStage stage = twoMoves().goal("@chip/red", 2);
    // Three reds score exactly 30. Their goal of 2 is met both times and its counter stops at
    // zero, but a star set at 31 is one point out of reach.
    for (uint32_t star : {30, 31}) {
        stage.end_condition.star_1 = star;
        Board board(stage);
        board.swap({3, 0}, {2, 0});
        EXPECT_THAT(board->getGoalCounters(), ElementsAre(0));
        EXPECT_EQ(board->isWin(), star == 30);
        EXPECT_EQ(board.isOver(), star == 30);
    }
}

TEST(Turn, InHeroModeAWonStagePlaysOnAndGoalChipsGainBonuses) {
    TextStage stage = twoMoves().goal("@chip/red", 3).goal("@chip/blue", 0);
    stage.end_condition.star_1 = 0;
    Board board(stage);
    board.swap({3, 0}, {2, 0});
    EXPECT_FALSE(board.isOver());
    const EventData::ObjectsByGoal raised = board.events(UpBonus).at(0).upBonus;
    // Key 1 is the second goal, blue; two of the three blues on the board are raised.
    ASSERT_THAT(raised, ElementsAre(testing::Pair(1, SizeIs(2))));
    EXPECT_EQ(raised.at(1)[0]->getBonus(), 2u);
}

TEST(Turn, TheHeroBonusIsAnnouncedWhenGoalChipsStandEvenIfItMayRaiseNone) {
    editRules().hero_mode_chip_count_affected = 0;
    // Blue chips stand on the board, so the event comes though it carries nothing; no stone does,
    // so none comes.
    const std::pair<const char*, size_t> cases[] = {{"@chip/blue", 1}, {"@chip/stone", 0}};
    for (const auto& [goal, announcements] : cases) {
        TextStage stage = twoMoves().goal(goal, 0);
        stage.end_condition.star_1 = 0;
        Board board(stage);
        board.swap({3, 0}, {2, 0});
        ASSERT_THAT(board.events(UpBonus), SizeIs(announcements)) << goal;
        for (const EventData& event : board.events(UpBonus)) {
            EXPECT_THAT(event.upBonus, IsEmpty());
        }
    }
}

TEST(Turn, AfterAWinThePowersGoOffExceptThoseThatAPlainHitCannotReach) {
    editRules().no_hero_mode = 1;
    TextStage stage({"aGXdXbG"});
    stage.with('a', {"@chip/red", "@power/bomb"}).with('d', {"@chip/blue", "@power/bomb", "@power/dirty"});
    stage.with('b', {"@chip/boulder", "@power/bomb"}).end_condition.star_1 = 0;
    Board board(stage);
    EXPECT_TRUE(board.isOver());
    // With no goals and a first star at 0 the stage is won as it opens. The bomb on the red takes
    // its green neighbour along; the dirty one and the one on the boulder stay, and so does the
    // last green.
    EXPECT_THAT(board.picture(), ElementsAre("..XBXoG"));
}

TEST(Turn, OneMarkedObjectDestroysItselfAtATime) {
    Board board(TextStage({"bRG"}).with('b', {"@chip/boulder"}), kAsDrawn);
    for (int x = 0; x < 3; ++x) {
        board.at({x, 0}).setSelfDestroy(true);
    }
    board->applySelfDestroy();
    // The boulder is marked and stands first but is passed over, the red dies, and the green has
    // to wait for another call.
    EXPECT_THAT(board.deaths(), ElementsAre("o*G"));
}

TEST(Moves, SpecialSwapsAreListedFirstAndAllAreWeighed) {
    Board board(TextStage({"RRGRXMB"}).goal("@chip/red", 9));
    const std::vector<Move>& moves = board->getPossibleMoves();
    ASSERT_THAT(moves, SizeIs(2));
    EXPECT_EQ(positionsOf({moves[0].from, moves[0].to, moves[1].from, moves[1].to}),
              (Points{{5, 0}, {6, 0}, {3, 0}, {2, 0}}));
    EXPECT_THAT(moves[0].cells, IsEmpty());
    EXPECT_EQ(positionsOf(moves[1].cells), (Points{{1, 0}, {0, 0}}));
    EXPECT_EQ(moves[0].weight, 4 + 1);
    EXPECT_EQ(moves[1].weight, 3 + 3);
}

TEST(Moves, NearLinesAreFoundInRowsThenColumns) {
    Points found;
    EXPECT_EQ(Board({"G.R.", ".G..", "GRR.", "RR.R"}, kAsDrawn)->find_moves_exp(found), 5);
    // The first two chips fit the gap at (2, 0), the next two the ends of row 1, and the last the
    // gap at (0, 2) in column 0. (3, 0) is listed twice because it serves two lines.
    EXPECT_EQ(found, (Points{{3, 0}, {2, 1}, {3, 0}, {0, 0}, {1, 2}}));
}

TEST(Shuffle, GivesAStuckBoardAMoveForFree) {
    for (uint32_t seed = 0; seed < 20; ++seed) {
        Board board({"RGBYR", "BYPOG", "POYBP", "RGOPR"}, {.seed = seed});
        EXPECT_THAT(board.eventKinds(), Contains(Shuffle));
        EXPECT_THAT(board->getPossibleMoves(), Not(IsEmpty()));
        EXPECT_EQ(board->getMoves(), 10u);
    }
}

TEST(Shuffle, MovesOnlyTheFewChipsThatALineNeeds) {
    Board board({"RXRXRXGBYP"}, kAsDrawn);
    ASSERT_TRUE(board->haveShuffleSolution());
    board->shuffleGrid();
    const std::string row = board.picture()[0];
    // The reds at 0, 2 and 4 are cut off by X, so only the four cells from x = 6 have room for a
    // line. A move needs three reds there, and the fourth chip keeps its place: B at 7 or Y at 8.
    EXPECT_THAT(row.substr(6), testing::AnyOf("RBRR", "RRYR"));
    EXPECT_TRUE(std::ranges::is_permutation(row, std::string("RXRXRXGBYP")));
}

TEST(Shuffle, ABoardThatNoShuffleCanHelpEndsTheStage) {
    const std::pair<Picture, size_t> cases[] = {
        {{"RGRBGY"}, 0}, {{"RGXRGXR"}, 0}, {{"RGRcc"}, 0}, {{"RXRXRXGBgg"}, 16}};
    for (const auto& [rows, shuffles] : cases) {
        Board board(TextStage(rows).with('c', {"@chip/red", "@chip/ice1"}).with('g', {"@chip/yellow", "@chip/chain"}));
        EXPECT_TRUE(board.isOver());
        EXPECT_THAT(board.events(Shuffle), SizeIs(shuffles));
    }
}

}  // namespace
}  // namespace game
