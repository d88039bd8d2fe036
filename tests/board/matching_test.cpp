/*
 * Checks how lines are found and named, what they leave behind, how they affect their neighbours,
 * and how special swaps choose their roles. Most tests either let a board settle and compare its
 * picture, or keep it as drawn and call one matching step. Finding combinations changes the board,
 * because it puts the matched cells to sleep, so a board can be searched only once. Rule and chip
 * records are edited in place before the board that should feel the change is used.
 */
#include "records/board/special_swaps.h"
#include "support/board/board_test.h"

namespace game {
namespace {

/// Each combination as its lines and its pattern, such as "h3v3:corner".
std::vector<std::string> describe(const std::vector<CombinationInfo>& combinations) {
    std::vector<std::string> texts;
    for (const CombinationInfo& combination : combinations) {
        std::string text;
        for (const PatternInfo& line : combination.lines) {
            // Whatever is not horizontal is written as v.
            text += (line.type == EnumPatternType::Horizontal ? "h" : "v") + std::to_string(line.length);
        }
        texts.push_back(text + ":" + std::string(GridData::getCombinationPattern(combination)));
    }
    return texts;
}

TEST(Matching, FindsLinesAndNamesTheirShape) {
    editRules().skip_patterns_object = ids({"@chip/orange"});
    // A square is no line and a hole cuts one in two. A plain three has no pattern name, and two
    // stacked rows of three stay separate, since their columns are only two high. Four orange
    // chips are found, but the skip list gives them the name Empty.
    const std::pair<Picture, std::vector<std::string>> cases[] = {
        {{"RR", "RR"}, {}},
        {{"RR#RR"}, {}},
        {{"RRRGGGG"}, {"h3:", "h4:row"}},
        {{"R", "R", "R", "R"}, {"v4:column"}},
        {{"RRR", "..R", "..R"}, {"h3v3:corner"}},
        {{".R.", "RRR", ".R."}, {"v3h3:corner"}},
        {{"RRRRR", "..R..", "..R.."}, {"h5v3:five"}},
        {{"RRR", "RRR"}, {"h3:", "h3:"}},
        {{"OOOO"}, {"h4:Empty"}},
    };
    for (const auto& [rows, expected] : cases) {
        Board board(TextStage(rows), kAsDrawn);
        EXPECT_EQ(describe(board->findCombinations()), expected) << testing::PrintToString(rows);
        EXPECT_THAT(board->findCombinations(), IsEmpty()) << "Its cells are asleep";
    }
}

TEST(Matching, FourInARowLeavesALinePowerWhereTheChipWasMoved) {
    Board board({"GBRY", "RRGR"});
    // Completes the lower row with the red chip from above. That chip stays at {2, 0} with its new
    // power, so the green one swapped up remains on top of it while G, B and Y drop.
    board.swap({2, 1}, {2, 0});
    EXPECT_THAT(board.picture(), ElementsAre("..G.", "GBRY"));
    EXPECT_THAT(board.powersAt({2, 0}), ElementsAre("@power/h-line"));
    EXPECT_EQ(board->getScore(), 40u);
}

TEST(Matching, TheFirstObjectShowsThePointsOfAllButTheHead) {
    Board board({"RRRR"}, kAsDrawn);
    board->applyCombinations();
    EXPECT_EQ(board.at({0, 0}).getScore(), 40u);
    EXPECT_EQ(board.at({1, 0}).getScore(), 0u);
}

TEST(Matching, HeadAndTailsAreThePhysicalObjects) {
    ConfPatternReaction& row = editRules().pattern_reaction[2];
    // Gives the tails a successor too, so a row of four should leave its head and three stones. In
    // the second cell the weed and the red chip together leave a single stone.
    row.tail_modifiers.emplace_back().spawn = configId("@chip/stone");
    const TextStage stage = TextStage({"aaRR"}).with('a', {"@chip/weed", "@chip/red"});
    Board board(stage);
    EXPECT_THAT(board.picture(), ElementsAre("RXXX"));
    EXPECT_THAT(board.kindsAt({1, 0}), ElementsAre("@chip/stone"));

    // Without head modifiers the tails leave nothing either, though their stone is still
    // configured.
    row.head_modifiers.clear();
    EXPECT_THAT(Board(stage).picture(), ElementsAre("...."));
}

TEST(Matching, AHeadSharedByTwoCombinationsLeavesOneSuccessor) {
    Board board({"RRR", "RRR", "RR."}, kAsDrawn);
    // Searches a second, identical board, because the search would put the cells of the first to
    // sleep and applyCombinations would find nothing there.
    const std::vector<CombinationInfo> found = Board({"RRR", "RRR", "RR."}, kAsDrawn)->findCombinations();
    ASSERT_THAT(found, SizeIs(2));
    // Marks the middle cell, which both rows of three share with the columns, as the one moved
    // into, so that both combinations pick it as their head.
    board.cell({1, 1}).arrivals = 1;
    board->applyCombinations();
    board->update();
    EXPECT_THAT(board.events(EventKind::Transformations).at(0).transformations, SizeIs(1));
    board.settle();
    EXPECT_THAT(board.faults(), IsEmpty());
}

TEST(Matching, NeighboursAreHitOnceAndNotThroughAHeldCell) {
    TextStage stage({"ab.a", "RRcb"});
    stage.with('a', {"@chip/box"}).with('b', {"@chip/crate"}).with('c', {"@chip/red", "@chip/chain"});
    Board board(stage, kAsDrawn);
    board->applyCombinations();
    // The box above the first R dies and the crate beside it drops from 2 to 1. In the held cell
    // only the chain breaks, and the crate to its right keeps its 2, because the hit does not pass
    // on from there.
    EXPECT_THAT(board.deaths(), ElementsAre("*o.o", "***o"));
    EXPECT_EQ(board.at({1, 1}).getHP(), 1u);
    EXPECT_EQ(board.at({3, 0}).getHP(), 2u);
    EXPECT_FALSE(board.cell({2, 0}).getFirstObject()->isPrepareToDie());
}

TEST(Matching, OnAWonStageGoalChipsBesideALineGainABonus) {
    TextStage stage({"GB.", "RRR"});
    // A goal of 0 and a first star at 0 make the stage won from the start. Green, the goal, then
    // gets one more than the blue chip beside it.
    stage.goal("@chip/green", 0).end_condition.star_1 = 0;
    Board board(stage, kAsDrawn);
    board->applyCombinations();
    EXPECT_EQ(board.at({0, 1}).getBonus(), 2u);
    EXPECT_EQ(board.at({1, 1}).getBonus(), 1u);
}

TEST(Matching, GrowthsGrowInsteadOfReacting) {
    Board board(TextStage({"ssss"}).with('s', {"@chip/seed"}));
    // Four ordinary chips would leave a line power here; the seeds leave one sprout without
    // powers.
    EXPECT_THAT(board.picture(), ElementsAre("o..."));
    EXPECT_THAT(board.kindsAt({0, 0}), ElementsAre("@chip/sprout"));
    EXPECT_THAT(board.powersAt({0, 0}), IsEmpty());
}

TEST(Matching, AVirusArmsTheWholeLineAndLeavesNoHead) {
    Board board(TextStage({"GBYPO", "RvRRG"}).with('v', {"@chip/red", "@power/virus", "@power/v-line"}));
    // The virus passes the vertical line on to the whole row, so columns 0 to 3 are cleared and no
    // head remains. O then rolls from the last column onto the free cell beside G.
    EXPECT_THAT(board.picture(), ElementsAre(".....", "...OG"));
}

TEST(Matching, ALineOfImmortalChipsDoesNothing) {
    // A line whose chips cannot die gives no combination to apply, rather than an empty reaction.
    editBoardConfig("@chip/red").is_mortal = 0;
    EXPECT_TRUE(Board({"RRR"}, kAsDrawn)->applyCombinations().empty());
}

TEST(SpecialSwaps, AMulticolorTakesTheKindItIsSwappedWith) {
    Board board({"RGRMRB"});
    board.swap({4, 0}, {3, 0});
    // The multicolor takes the three reds with it and only G and B stay.
    EXPECT_THAT(board.picture(), ElementsAre(".G...B"));
    EXPECT_EQ(board->getMoves(), 9u);
}

TEST(SpecialSwaps, RolesFollowTheMatchersUnlessTheEntryIsSymmetric) {
    Board board({"MRX"}, kAsDrawn);
    ObjectData* multicolor = &board.at({0, 0});
    ObjectData* chip = &board.at({1, 0});
    // The multicolor is active whichever way round the two are passed. Once the entry is
    // symmetric, the first argument is.
    EXPECT_EQ(GridData::findSpecialSwap(multicolor, chip).active, multicolor);
    EXPECT_EQ(GridData::findSpecialSwap(chip, multicolor).active, multicolor);
    EXPECT_TRUE(GridData::findSpecialSwap(multicolor, &board.at({2, 0})).empty());

    editBoardConfig<ConfSpecialSwaps>("@config/special_swaps").special_swap[3].symmetry = 1;
    EXPECT_EQ(GridData::findSpecialSwap(chip, multicolor).active, chip);
}

TEST(SpecialSwaps, AnObjectThatIsNotHitStillFiresAndTheSwapCounts) {
    ConfSpecialSwap& lines = editBoardConfig<ConfSpecialSwaps>("@config/special_swaps").special_swap.back();
    // The swap itself now hits neither object, but their lines still clear the row's ends, and the
    // move is spent.
    lines.kill_active = lines.kill_passive = 0;
    Board board(TextStage({"GhhB"}).with('h', {"@chip/red", "@power/h-line"}));
    board.swap({1, 0}, {2, 0});
    EXPECT_THAT(board.picture(), ElementsAre(".R.."));
    EXPECT_EQ(board->getMoves(), 9u);
}

}  // namespace
}  // namespace game
