/*
 * Checks what pieces do of their own accord when a turn ends: ice, jumpers, mutators, emitters and
 * doppelgangers, and what is logged when the kinds they refer to cannot be used. The tests draw a
 * small stage as text, play boosters or swaps on it, and read back kinds, powers and events. Where
 * a test changes the config, it does so before it builds the board. Many stages come from row,
 * whose corner gives passTurn something to hit, so that a change in the row comes from the turn
 * alone.
 */
#include "support/board/board_test.h"

namespace game {
namespace {

constexpr const char* kHammer = "@booster/hammer";

/// A row behind a corner that keeps the stage going, so that the row starts at x = 7.
TextStage row(const std::string& cells) {
    // The corner is seven cells long, so row("GIic") has G at x = 7 and c at x = 10. Its "OOPO"
    // holds a move that is still to be made: swapping x = 4 and 5 would line up three O.
    return TextStage({"OXOOPOX" + cells});
}

/// A turn that touches nothing of the row.
void passTurn(Board& board) {
    board.useBooster(kHammer, {0, 0});
}

TEST(Ice, FreezesOneChipAndThickensOnceATurnButNotAtTheStart) {
    const RecordingHost& host = RecordingHost::install();
    Board board(row("GIic")
                    .with('i', {"@chip/red", "@chip/ice1"})
                    .with('I', {"@chip/blue", "@chip/ice2"})
                    .with('c', {"@chip/green", "@chip/chain"}));
    // Nothing froze while the board was built, or its sound would be here.
    EXPECT_THAT(host.sounds, IsEmpty());
    passTurn(board);
    EXPECT_THAT(board.kindsAt({7, 0}), ElementsAre("@chip/green", "@chip/ice1"));
    EXPECT_THAT(board.kindsAt({9, 0}), ElementsAre("@chip/red", "@chip/ice2"));
    EXPECT_THAT(board.kindsAt({10, 0}), ElementsAre("@chip/green", "@chip/chain"));
    // The freeze at x = 7 and the thickening at x = 9 share one event and one sound. The chained
    // chip at x = 10 is not frozen, although it has no ice.
    EXPECT_THAT(board.events(EventKind::Transformations).at(0).transformations, SizeIs(2));
    EXPECT_THAT(host.sounds, ElementsAre("sound/sfx/freeze.ogg"));
}

TEST(Ice, RestsAfterAHitAndThickensOnlyWhereTheStageHasThickIce) {
    Board board(row("Giii").with('i', {"@chip/red", "@chip/ice1"}));
    board.useBooster(kHammer, {10, 0});
    // Three layers less the one just hit. Had the ice acted in this turn too, there would be three
    // again.
    EXPECT_EQ(board.count("@chip/ice1"), 2u);
    passTurn(board);
    EXPECT_EQ(board.count("@chip/ice1"), 3u);
    // This stage began without ice2, so the turn freezes another chip but thickens nothing.
    EXPECT_EQ(board.count("@chip/ice2"), 0u);
}

TEST(Jumpers, ChangePlacesWithAChipAfterAHitTheySurvive) {
    Board board(TextStage({"fXG"}).with('f', {"@chip/frog"}));
    board.useBooster(kHammer, {0, 0});
    // The picture shows the frog as "o". It has changed places with the green chip across the
    // stone.
    EXPECT_THAT(board.picture(), ElementsAre("GXo"));
    EXPECT_EQ(board.events(EventKind::Jump).at(0).swap.to, (CellPoint{2, 0}));

    // Takes away the only chip, so the next hit on the frog leaves it no partner.
    board.useBooster(kHammer, {0, 0});
    board.useBooster(kHammer, {2, 0});
    EXPECT_THAT(board.picture(), ElementsAre(".Xo")) << "Without a chip it stays";
    EXPECT_THAT(board.faults(), IsEmpty());
}

TEST(Jumpers, OneThatFellFromItsCellIsPassedOverAndTheNextJumps) {
    // The line hits both frogs; the left one then falls into the line's place, and its cell holds a new chip.
    Board board(TextStage({"fGBY", "RRRf"}).with('f', {"@chip/frog"}));
    const std::vector<EventData> jumps = board.events(EventKind::Jump);
    ASSERT_THAT(jumps, SizeIs(1));
    // Rows count from the bottom, so this is the frog at the right end of the lower row.
    EXPECT_EQ(jumps[0].swap.from, (CellPoint{3, 0}));
    EXPECT_EQ(board.count("@chip/frog"), 2u);
}

TEST(Mutators, OneOfEachKindMutatesInATurnThatHitNeitherItNorItsTarget) {
    Board board(row("eeGf").with('e', {"@chip/egg"}).with('f', {"@chip/fuse"}));
    board.useBooster(kHammer, {9, 0});
    // The hammer took the green chip at x = 9. Green is what an egg turns into, so both eggs rest
    // in this turn.
    EXPECT_EQ(board.count("@chip/egg"), 2u);
    passTurn(board);
    EXPECT_EQ(board.count("@chip/egg"), 1u);
    // The drawn green chip is gone, so this one was an egg a turn ago. The fuse, another kind,
    // mutated in the same turn.
    EXPECT_EQ(board.count("@chip/green"), 1u);
    EXPECT_THAT(board.powersAt({10, 0}), ElementsAre("@power/bomb"));
}

TEST(Mutators, OneThatGivesWayToItsTargetIsSweptUpWithoutScore) {
    Board board(row("s").with('s', {"@chip/spore", "@chip/red"}));
    // Holds on to the spore, so that it can still be asked about after the board has let it go.
    const ObjectRef spore = board.cell({7, 0}).getFirstObject()->share();
    passTurn(board);
    EXPECT_THAT(board.kindsAt({7, 0}), ElementsAre("@chip/red", "@chip/chain"));
    EXPECT_TRUE(spore->isRemoved());
    // The spore adds nothing; the points are those of the chip hammered in the corner.
    EXPECT_EQ(board->getScore(), 10u);
    EXPECT_THAT(board.faults(), IsEmpty());
}

TEST(Mutators, OneThatWasRemovedIsNotRevivedByTheNext) {
    // Kinds mutate in the order of their ids: the first gives way to a chain, the second wants the layer it left.
    ConfObject* first = &editBoardConfig("@chip/spore");
    ConfObject* second = &editBoardConfig("@chip/slime");
    // Which of the two has the lower id is up to the config, so they are sorted here and the rest
    // of the test can rely on the order.
    if (second->id < first->id) {
        std::swap(first, second);
    }
    first->physical = 1;
    // Puts the first kind on the layer of the box, so that its going frees the very place that the
    // second one needs.
    first->layer = editBoardConfig("@chip/box").layer;
    first->mutate.resize(1);
    first->mutate[0].object = configId("@chip/chain");
    second->mutate.resize(1);
    second->mutate[0].object = configId("@chip/box");

    Board board(row("s").with('s', {first->strid, second->strid}));
    const ObjectRef removed = board.cell({7, 0}).getFirstObject()->share();
    passTurn(board);
    EXPECT_TRUE(removed->isRemoved());
    EXPECT_THAT(board.kindsAt({7, 0}), ElementsAre("@chip/chain", "@chip/box"));
}

TEST(Emitters, OnlyOneEmitsInATurn) {
    Board board(row("vRXsG").with('v', {"@chip/vent"}).with('s', {"@chip/spark"}));
    // The vent puts slime on the chip at x = 8 and the spark gives a power to the one at x = 11,
    // so the sum counts the emissions of both.
    const auto emissions = [&] { return board.count("@chip/slime") + board.powersAt({11, 0}).size(); };
    passTurn(board);
    EXPECT_EQ(emissions(), 1u);
    for (int turn = 0; turn < 2; ++turn) {
        // Both cells hold O, so the swap spends a turn without changing the picture. The first
        // such turn lets the other emitter have its go; after the second, neither chip has gained
        // anything more.
        board.forceSwap({2, 0}, {3, 0});
        EXPECT_THAT(board.kindsAt({8, 0}), ElementsAre("@chip/red", "@chip/slime"));
        EXPECT_THAT(board.powersAt({11, 0}), ElementsAre("@power/dirty"));
    }
}

TEST(Emitters, AKindWithNowhereToEmitEndsTheStepForTheKindsAfterIt) {
    // Kinds take their turn in the order of their ids; the one walled in by stones has no chip beside it.
    const bool ventFirst = configId("@chip/vent") < configId("@chip/spark");
    for (const bool firstWalledIn : {true, false}) {
        // Walls in the kind that the loop asks for, whichever has the lower id: if the spark comes
        // first, the vent is walled in only when firstWalledIn is false.
        const bool ventWalledIn = ventFirst == firstWalledIn;
        Board board(row("XwXeG")
                        .with('w', {ventWalledIn ? "@chip/vent" : "@chip/spark"})
                        .with('e', {ventWalledIn ? "@chip/spark" : "@chip/vent"}));
        passTurn(board);
        const size_t emissions = board.count("@chip/slime") + board.powersAt({11, 0}).size();
        // The emitter at x = 10 has a free chip beside it in both rounds, yet it emits only if its
        // kind comes before the walled-in one.
        EXPECT_EQ(emissions, firstWalledIn ? 0u : 1u) << "walled in: " << (ventWalledIn ? "vent" : "spark");
    }
}

TEST(Emitters, RestAfterAHitOnWhatTheyEmitEvenIfItWasRefused) {
    editBoardConfig("@chip/slime").reactions = {EnumReactionType::IgnoresPlainHits};
    Board board(row("vGXsRBR").with('v', {"@chip/vent"}).with('s', {"@chip/slime", "@chip/red"}));
    // Brings red to x = 12, which completes a line over x = 10 to 12. The slime at x = 10 is hit
    // and refuses, and this alone makes the vent rest, though a free chip lies beside it.
    board.swap({13, 0}, {12, 0});
    EXPECT_THAT(board.kindsAt({10, 0}), ElementsAre("@chip/slime"));
    EXPECT_EQ(board.count("@chip/slime"), 1u);
}

TEST(Behaviours, MissingKindsAreLoggedAndSkipped) {
    TextStage stage = row("evGi").with('e', {"@chip/egg"}).with('v', {"@chip/vent"}).with('i', {"@chip/ice2"});
    // Three ways to be unusable: the egg's target does not exist, the vent's is no kind of object,
    // and ice1 becomes a power. Each gives one error.
    editBoardConfig("@chip/egg").mutate[0].object = configId("@chip/none");
    editBoardConfig("@chip/vent").emit_object[0].object = configId("@config/rule");
    addConfig<ConfPower>("@chip/ice1");
    Board board(stage);
    // Starts after the board is built, so only the errors of the turn are counted.
    LogCapture log;
    passTurn(board);
    EXPECT_THAT(board.events(EventKind::Transformations), IsEmpty());
    EXPECT_THAT(log.errors(), SizeIs(3));
}

TEST(Behaviours, AKindThatMakesNoObjectIsLoggedAndSkipped) {
    TextStage stage = row("vG").with('v', {"@chip/vent"});
    editBoardConfig("@chip/vent").emit_object[0].object = addConfig<ConfEmpty>("@chip/empty").id;
    Board board(stage);
    LogCapture log;
    passTurn(board);
    EXPECT_THAT(board.events(EventKind::Transformations), IsEmpty());
    EXPECT_THAT(log.errors(), ElementsAre(testing::HasSubstr("@chip/empty")));
}

TEST(Doppelgangers, GrowOnTheirCellWithEveryTurnAndRollbackAndAreLostOffIt) {
    Board board(row("sG").with('s', {"@chip/shrine", "@chip/red"}));
    const ObjectData& chip = board.at({7, 0});
    EXPECT_EQ(chip.getDoppelganger(), 1u);
    // Swapping x = 3 and 4 turns "OOPO" into "OPOO", which is no line, so the swap is rolled back.
    // The first time raises the count from 1 to 2 with one update; the second finds it at 2 and
    // leaves it there.
    for (size_t raised : {1, 0}) {
        board.swap({3, 0}, {4, 0});
        EXPECT_THAT(board.events(EventKind::UpdateBonus).at(0).updateBonus, SizeIs(raised));
        EXPECT_EQ(chip.getDoppelganger(), 2u);
    }
    // The reference follows the chip to x = 8, away from the shrine, where its count drops to 0.
    board.forceSwap({7, 0}, {8, 0});
    EXPECT_EQ(chip.getDoppelganger(), 0u);
}

}  // namespace
}  // namespace game
