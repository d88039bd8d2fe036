/*
 * Checks which cells a booster may be aimed at, what it does there and what it costs, and how a
 * tutorial limits the player. The stages are single rows, so a position is just its x, and results
 * are mostly read from the picture of the row. Tutorial steps are put into the stage by addStep
 * before the board is built with its tutorial option. They then run in that order, each waiting
 * until what it asks for is done.
 */
#include "records/economy/boosters.h"
#include "support/board/board_test.h"

namespace game {
namespace {

TextStage drawn(const Picture& rows) {
    return TextStage(rows)
        .with('c', {"@chip/red", "@chip/chain"})
        .with('s', {"@chip/seed"})
        .with('b', {"@chip/boulder"});
}

TEST(Boosters, MarkTheCellsTheyCanBeUsedOn) {
    Board board(drawn({"RcsbX."}), kAsDrawn);
    // One mark for each cell of "RcsbX.": the hammer takes any piece but the stone, the arrow
    // refuses only the seed, the snake wants a free chip, and the swap refuses the chained one.
    const std::pair<const char*, const char*> cases[] = {{"@booster/hammer", "++++--"},
                                                         {"@booster/arrow", "++-+++"},
                                                         {"@booster/snake", "+-----"},
                                                         {"@booster/swap", "+-++--"}};
    const auto marks = [&] {
        std::string text;
        for (const CellData& cell : board->getCells()) {
            text += cell.isForBooster() ? '+' : '-';
        }
        return text;
    };
    for (const auto& [name, expected] : cases) {
        board->prepareToUseBooster(editBoardConfig<ProtoBooster>(name));
        EXPECT_EQ(marks(), expected) << name;
        board->resetBooster();
        EXPECT_EQ(marks(), "------");
    }
}

TEST(Boosters, ActWithoutCostingAMove) {
    struct Case {
        const char* booster;
        int x;
        const char* after;
    };
    // The chained chip is drawn as R, the seed and the boulder as "o". The arrow, aimed at the
    // stone at x = 5, clears x = 0, 3, 4 and 6 but leaves the seed. The snake, aimed at a red
    // chip, takes the free red ones at x = 0 and 6.
    const Case cases[] = {
        {"@booster/hammer", 3, "RRo.GXR"}, {"@booster/arrow", 5, ".Ro..X."}, {"@booster/snake", 0, ".RooGX."}};
    for (const Case& each : cases) {
        Board board(drawn({"RcsbGXR"}));
        board.useBooster(each.booster, {each.x, 0});
        EXPECT_THAT(board.picture(), ElementsAre(each.after));
        EXPECT_EQ(board.events().at(1).state, GameState::Busy);
        EXPECT_EQ(board->getMoves(), 10u);
    }
}

TEST(Boosters, TheHammerMakesAGrowthGrow) {
    Board board(drawn({"s"}));
    board.useBooster("@booster/hammer", {0, 0});
    // The hit replaces the seed by its next stage instead of clearing the cell.
    EXPECT_THAT(board.kindsAt({0, 0}), ElementsAre("@chip/sprout"));
}

TEST(Boosters, OneThatHitsNothingStartsNoTurn) {
    Board board({"XR"});
    // A hammer on a stone, an arrow one column beyond the row, and a swap booster that is given a
    // single cell.
    for (const auto& [name, x] : {std::pair{"@booster/hammer", 0}, {"@booster/arrow", 2}, {"@booster/swap", 1}}) {
        board.useBooster(name, {x, 0});
        EXPECT_THAT(board.events(), IsEmpty()) << name;
    }
    // The same holds for an event that names no booster.
    board.play(EventData::createUseBooster({1, 0}, nullptr));
    EXPECT_THAT(board.events(), IsEmpty());
}

TEST(Boosters, AForcedSwapIsFreeStaysAndIsNeverSpecial) {
    Board board({"MRXGGBG"});
    board.forceSwap({0, 0}, {1, 0});
    // The multicolour chip has moved without going off, and the swap stands although it makes no
    // line.
    EXPECT_THAT(board.picture(), ElementsAre("RMXGGBG"));
    // Refused, because x = 2 is a stone. The swap after it lines up G at x = 3 to 5 and is paid
    // for as usual.
    board.forceSwap({1, 0}, {2, 0});
    EXPECT_EQ(board->getMoves(), 10u);
    board.swap({6, 0}, {5, 0});
    EXPECT_EQ(board->getMoves(), 9u) << "A refused one does not make the next swap free";
}

// Adds a step to the stage's only tutorial. Fill in the returned step before the next call, which
// may move the steps in memory.
ConfTutorialStep& addStep(ConfGrid& stage, std::initializer_list<uint32_t> columns) {
    stage.tutorial.resize(1);
    ConfTutorialStep& step = stage.tutorial[0].steps.emplace_back();
    for (uint32_t x : columns) {
        step.chip_coords.emplace_back().x = x;
    }
    return step;
}

TEST(Tutorial, AdmitsOnlyWhatEachStepAsksFor) {
    const RecordingHost& host = RecordingHost::install();
    const uint32_t hammer = configId("@booster/hammer");
    TextStage stage({"RRGRXBBGBY"});
    addStep(stage, {}).description = "Welcome";
    addStep(stage, {1, 2, 3}).chip_to_swap_coord.x = 3;
    ConfTutorialStep& last = addStep(stage, {9});
    last.booster_use = 1;
    last.booster = hammer;
    Board board(stage, {.tutorial = true});

    EXPECT_EQ(board->getTutorialDescription(), "Welcome");
    // A step without chips has no target. It waits for completeCurrentTutorialStep, and the next
    // one is looked at after an update.
    EXPECT_EQ(board->getTutorialTarget(), (CellPoint{-1, -1}));
    board->completeCurrentTutorialStep();
    board->update();
    EXPECT_TRUE(board.cell({1, 0}).getTutorialFlag());
    EXPECT_FALSE(board.cell({0, 0}).getTutorialFlag());

    // None of these three is what the step wants. The second would even make a line, B at x = 5 to
    // 7, but lies outside the chips named.
    board.swap({1, 0}, {2, 0});
    board.swap({8, 0}, {7, 0});
    board.useBooster("@booster/hammer", {1, 0});
    EXPECT_THAT(board.picture(), ElementsAre("RRGRXBBGBY"));
    // Lines up red at x = 0 to 2. That finishes the step, and the next one lends the hammer it
    // asks for.
    board.swap({2, 0}, {3, 0});
    EXPECT_THAT(host.lentBoosters, ElementsAre(hammer));
    EXPECT_EQ(board->getBoosterForTutorial(), hammer);
    EXPECT_EQ(board->getTutorialTarget(), (CellPoint{9, 0}));

    // The wrong booster on the right cell, then the right booster on the wrong one; both are
    // refused.
    board.useBooster("@booster/arrow", {9, 0});
    board.useBooster("@booster/hammer", {3, 0});
    // This swap does go through, as the last picture shows with x = 5 to 7 empty and G at x = 8,
    // but it does not finish a step that asks for a booster.
    board.swap({8, 0}, {7, 0});
    EXPECT_TRUE(board->isTutorial());
    board.useBooster("@booster/hammer", {9, 0});
    EXPECT_THAT(board.picture(), ElementsAre("...GX...G."));
    EXPECT_EQ(board->getTutorialStep(), nullptr);
    EXPECT_FALSE(board.cell({9, 0}).isTutorialRunning());
}

TEST(Tutorial, OneWithoutStepsIsNone) {
    TextStage stage({"RRGR"});
    stage.tutorial.resize(1);
    Board board(stage, {.tutorial = true});
    EXPECT_FALSE(board->isTutorial());
    // Without steps nothing is held back, so an ordinary swap makes its line.
    board.swap({3, 0}, {2, 0});
    EXPECT_THAT(board.picture(), ElementsAre("...G"));
}

}  // namespace
}  // namespace game
