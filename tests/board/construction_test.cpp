/*
 * Checks how a stage record becomes a board: the map is cut into tokens, legend entries give their
 * objects, parents, variations and transformations, end conditions become goals, and placeholders
 * are drawn by chance. The tests shape the stage and the config first and build the board
 * afterwards. Where chance plays a part, the same stage is built with a range of seeds, which
 * keeps the results repeatable.
 */
#include <set>

#include "board/layout.h"
#include "support/board/board_test.h"

namespace game {
namespace {

TEST(Construction, ATokenEndsAtASymbolOrASpaceButNotAtARowsEnd) {
    // Letters gather until they spell a symbol, so "ab" is cut after "a" and the longer symbol is
    // not reached. In "ac", "d" the "c" waits for the next row and becomes "cd". A space closes
    // even an unknown token such as "xa", while "xab" meets neither and gives nothing.
    const LegendMap legend = {{"a", {}}, {"ab", {}}, {"b", {}}, {"cd", {}}};
    const std::pair<Picture, Picture> cases[] = {
        {{"a b", " ab"}, {"a", "b", "a", "b"}},
        {{"ac", "d"}, {"a", "cd"}},
        {{"xa b"}, {"xa", "b"}},
        {{"xab"}, {}},
    };
    for (const auto& [rows, tokens] : cases) {
        EXPECT_EQ(map2vector(rows, legend), tokens);
    }
}

TEST(Construction, TheHeightCountsBytesAndCellsWithoutASymbolStayEmpty) {
    TextStage stage({"RGB"});
    // The rows have 6 + 3 = 9 bytes, which over a width of 3 makes a height of 3, although only
    // two rows of cells are drawn. The id below fits this, counted column by column: 1 * 3 + 0 =
    // 3.
    stage.map = {"R zz G", "BYP"};
    Board board(stage, kAsDrawn);
    EXPECT_THAT(board.picture(), ElementsAre("R.G", "BYP"));
    EXPECT_EQ(board.cell({1, 0}).getId(), 3u);
    EXPECT_EQ(board->getCellById(3), board->getCell(1, 0));
    EXPECT_EQ(board->getCell(3, 0), nullptr);
    EXPECT_TRUE(board.cell({0, 0}).isLeftHole());
}

TEST(Construction, AStageWithoutWidthOrHeightIsRefusedByName) {
    TextStage stage({"RG"});
    stage.strid = "@level/odd";
    stage.width = 0;
    EXPECT_DEATH(Board{stage}, "width of stage '@level/odd'");
    // The two bytes of the map over a width of 3 round down to a height of 0.
    stage.width = 3;
    EXPECT_DEATH(Board{stage}, "height of stage '@level/odd'");
}

TEST(Construction, AncestorsAddWhatFitsAndAChainOfParentsMayLoop) {
    TextStage stage({"az"});
    // The cell keeps its own red and refuses the blue of "b", but takes the weed, and then the
    // chain of "c". The portal is set on "c" too, so the cell of "a" becomes an entrance only by
    // descent.
    stage.with('a', {"@chip/red"}).with('b', {"@chip/blue", "@chip/weed"}).with('c', {"@chip/chain"}).portal('c', 'z');
    stage.entry('a').parent = "b";
    stage.entry('b').parent = "c";
    // Closes the loop between "b" and "c". Each still adds its objects just once.
    stage.entry('c').parent = "b";
    Board board(stage, kAsDrawn);
    EXPECT_THAT(board.kindsAt({0, 0}), ElementsAre("@chip/red", "@chip/weed", "@chip/chain"));
    EXPECT_EQ(board.cell({1, 0}).getPortalEntrance(), &board.cell({0, 0}));
}

TEST(Construction, OneVariationServesAllTheCellsOfASymbol) {
    TextStage stage({"aaaa"});
    // Gives "a" a second variation, the stack of "G". Were it chosen for each cell, mixed rows
    // would turn up among the seeds.
    stage.with('a', {"@chip/red"}).entry('a').stacks.push_back(stage.entry('G').stacks[0]);
    std::set<Picture> seen;
    for (uint32_t seed = 0; seed < 20; ++seed) {
        seen.insert(Board(stage, {.open = false, .seed = seed}).picture());
    }
    EXPECT_THAT(seen, ElementsAre(Picture{"GGGG"}, Picture{"RRRR"}));
}

TEST(Construction, ALegendsTransformationReachesFixedAndDrawnChips) {
    TextStage stage({"R?a"});
    stage.with('a', {"@chip/box"});
    for (char symbol : {'R', '?', 'a'}) {
        stage.entry(symbol).transform.emplace_back().add_power = ids({"@power/dirty"});
    }
    Board board(stage);
    EXPECT_THAT(board.powersAt({0, 0}), ElementsAre("@power/dirty"));
    EXPECT_THAT(board.powersAt({1, 0}), ElementsAre("@power/dirty"));
    // The box has the same transformation in its entry but takes no power from it.
    EXPECT_THAT(board.powersAt({2, 0}), IsEmpty());
}

TEST(Construction, CompositionsAddPowersAndBrokenKindsAreSkipped) {
    TextStage stage({"abc"});
    // One composition that contains itself, one whose chip does not exist, and a kind that makes
    // no object: together they leave the cell of "b" empty.
    addConfig<ConfComposition>("@chip/loop").chip = configId("@chip/loop");
    addConfig<ConfComposition>("@chip/lost").chip = configId("@chip/none");
    addConfig<ConfEmpty>("@chip/empty");
    stage.with('a', {"@chip/multicolor", "@power/bomb", "@power/dirty"});
    stage.with('b', {"@chip/loop", "@chip/lost", "@chip/empty"}).with('c', {"@chip/none", "@config/rule", "@chip/red"});
    LogCapture log;
    Board board(stage, kAsDrawn);
    EXPECT_THAT(board.picture(), ElementsAre("M.R"));
    // The first power comes with the multicolour composition, and the listed ones follow it.
    EXPECT_THAT(board.powersAt({0, 0}), ElementsAre("@power/commonest", "@power/bomb", "@power/dirty"));
    // Five names in "b" and "c" are unusable, yet there are four errors, so not every one has its
    // own.
    EXPECT_THAT(log.errors(), SizeIs(4));
}

TEST(Construction, GoalsCountTheBoardFirstAndTheLaterGoalOwnsAKind) {
    TextStage stage({"RGRB"});
    stage.goal("@chip/green", 5).end_condition.destroy_all.emplace_back().objects = ids({"@chip/red", "@chip/green"});
    stage.end_condition.destroy_objects[0].icon = ResourceRef::to("hud", "Goal");
    editBoardConfig("@chip/red").view = ResourceRef::to("chips", "Red");
    Board board(stage, kAsDrawn);
    // The goal of destroying all comes first and counts what lies on the board, two red and one
    // green; the other keeps its 5. Having no icon, the first borrows the view of its first kind,
    // red.
    EXPECT_THAT(board->getGoalCounters(), ElementsAre(3, 5));
    EXPECT_THAT(board->getGoalIcons(), ElementsAre(ResourceRef::to("chips", "Red"), ResourceRef::to("hud", "Goal")));
    // Green belongs to both goals. Asked by kind, the later one answers; asked with the chip
    // itself, goalNumber gives the first. Blue belongs to none.
    EXPECT_EQ(board->findGoal(configId("@chip/green")), 1u);
    EXPECT_EQ(board->goalNumber(board.at({1, 0})), 0);
    EXPECT_EQ(board->goalNumber(board.at({3, 0})), -1);
}

TEST(Construction, TheEntropyBoostIsAChanceInElevenths) {
    TextStage stage({"R"});
    stage.entropy = 20;
    stage.entropy_boost_value = 5;
    for (uint32_t seed = 0; seed < 40; ++seed) {
        // Even seeds get 0 of 11 and are never boosted, odd ones 11 of 11 and always are, which
        // gives 20 + 5 = 25.
        stage.entropy_boost_probability = seed % 2 * 11;
        EXPECT_EQ(Board(stage, {.seed = seed})->getEntropy(), seed % 2 ? 25u : 20u);
    }
}

TEST(Construction, WithoutARecordTheBoardFillsWithChips) {
    loadBoardConfig();
    // A null record stands for no stage at all, so the size and the 30 moves are defaults.
    HeadlessBoard board(nullptr, 1, true);
    ASSERT_TRUE(board.settle());
    EXPECT_THAT(board.grid().getObjects(), SizeIs(64));
    EXPECT_EQ(board.grid().getMoves(), 30u);
    EXPECT_FALSE(board.grid().isTutorial());
}

TEST(Placeholders, EntropyIsTheChanceToCopyANeighbour) {
    TextStage stage({"R?"});
    const auto copies = [&](uint32_t entropy) {
        stage.entropy = entropy;
        int count = 0;
        for (uint32_t seed = 0; seed < 200; ++seed) {
            count += Board(stage, {.open = false, .seed = seed}).picture() == Picture{"RR"};
        }
        return count;
    };
    EXPECT_LT(copies(0), 10);
    // Half of 200 seeds is 100, with a standard deviation of about 7, so the margin of 25 leaves
    // ample room for chance.
    EXPECT_NEAR(copies(50), 100, 25);
    EXPECT_EQ(copies(100), 200);
}

TEST(Placeholders, CompleteALineOnlyWhenEveryCandidateWould) {
    TextStage stage({"RR?GG"});
    // Full entropy asks for a copy of a neighbour, but red and green would each complete a line,
    // so the draw falls to the blue candidate, power included.
    stage.entropy = 100;
    std::vector<uint32_t>& candidates = stage.entry('?').stacks[0].random[0].random;
    stage.with('a', {"@chip/blue", "@power/bomb"});
    candidates = ids({"@chip/red", "@chip/green", "@chip/blue@power/bomb"});
    for (uint32_t seed = 0; seed < 10; ++seed) {
        Board board(stage, {.open = false, .seed = seed});
        EXPECT_THAT(board.picture(), ElementsAre("RRBGG"));
        EXPECT_THAT(board.powersAt({2, 0}), ElementsAre("@power/bomb"));
    }
    // With red as the only candidate there is no way round the line, and it is allowed.
    candidates = ids({"@chip/red"});
    EXPECT_THAT(Board(stage, kAsDrawn).picture(), ElementsAre("RRRGG"));
}

}  // namespace
}  // namespace game
