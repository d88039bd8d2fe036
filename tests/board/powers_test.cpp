/*
 * Checks what a power hits and when, what a single hit does, and how objects and cells transform.
 * The Powers fixture edits one test power, fires it from a fresh board and reads both the deaths
 * and the delays out of the event tree. Later tests call kill or transformObject directly, or let
 * a stage settle and look at the kinds and powers left. Boards that must show one step alone are
 * kept as drawn.
 */
#include "support/board/board_test.h"

namespace game {
namespace {

/// A board as drawn, on which the red chip at p carries "@power/test".
class Powers : public testing::Test {
protected:
    /// Hits p, and shows what died.
    Picture fire(const Picture& rows) {
        // Builds a new board for each shot, so a test can change the power and fire again without
        // traces of the last one. The tree is cleared as well, since timeline() would otherwise
        // mix two shots.
        board.emplace(TextStage(rows)
                          .with('p', {"@chip/red", "@power/test"})
                          .with('s', {"@chip/seed"})
                          .with('v', {"@chip/blue", "@power/v-line"}),
                      kAsDrawn);
        tree.clear();
        for (const ObjectRef& object : (*board)->getObjects()) {
            if (object->havePower(power.id)) {
                (*board)->kill(*object, tree);
            }
        }
        return board->deaths();
    }

    /// The tree's hits and transformations in order, as "xy@delay", the delay in steps.
    std::string timeline() const {
        std::string text;
        for (const EventTree::EventNode& node : tree.nodes) {
            // Nodes without an object, such as the root and pauses, are left out. A step is 0.25,
            // so a pause of 0.5 is printed as 2.
            if (node.object) {
                text += std::to_string(node.object->getX()) + std::to_string(node.object->getY()) + "@" +
                        std::to_string(static_cast<int>(node.pause * 4)) + " ";
            }
        }
        return text;
    }

    void setLine(int x, int y, int length, int offsetX, int offsetY) {
        power.line.resize(1);
        ConfLine& line = power.line[0];
        std::tie(line.x, line.y, line.length, line.offset_x, line.offset_y) = std::tie(x, y, length, offsetX, offsetY);
    }

    // A reference to the live record: tests change it between shots, and the next board fires with
    // the new values.
    ConfPower& power = addConfig<ConfPower>("@power/test");
    std::optional<Board> board;
    EventTree tree;
};

TEST_F(Powers, ABlastIsRoundAndStaggeredInReadingOrder) {
    const Picture rows = {"GGGG", "GpGG", "GGsG"};
    power.radius = 1;
    // The diagonal cells are about 1.41 away, outside a radius of 1 but inside 1.5. The seed is
    // then in reach too, yet survives.
    EXPECT_THAT(fire(rows), ElementsAre("G*GG", "***G", "G*oG"));
    EXPECT_EQ(timeline(), "11@0 12@1 01@2 21@3 10@4 ");
    power.radius = 1.5f;
    EXPECT_THAT(fire(rows), ElementsAre("***G", "***G", "**oG"));
    // Far more than an int can hold; the blast must still cover exactly the board.
    power.radius = 1e30f;
    EXPECT_THAT(fire(rows), ElementsAre("****", "****", "**o*"));
}

TEST_F(Powers, ALineEndsAtItsLengthOrTheEdge) {
    struct Case {
        int step, length, offset;
        const char* deaths;
    };
    // The carrier stands at x = 1 and a line starts at its offset from there. The hole uses up one
    // of the two steps in the first case, while lengths 0 and -1 run to the edge. An offset of 5
    // starts outside and hits nothing, even though the line points back to the board. A step of 0
    // hits its one cell and ends, and the largest step ends after its first cell instead of
    // overflowing.
    const Case cases[] = {{1, 2, 1, "G**#GG"},  {1, 0, 1, "G**#**"}, {2, -1, -1, "***#*G"},
                          {-1, 0, 5, "G*G#GG"}, {0, 0, 3, "G*G#*G"}, {INT32_MAX, 0, 1, "G**#GG"}};
    for (const Case& each : cases) {
        setLine(each.step, 0, each.length, each.offset, 0);
        EXPECT_THAT(fire({"GpG#GG"}), ElementsAre(each.deaths));
    }
}

TEST_F(Powers, LinesAdvanceTogetherAndChainsNest) {
    power.line = editBoardConfig<ConfPower>("@power/h-line").line;
    EXPECT_THAT(fire({"GGGGG", "GGpvG"}), ElementsAre("GGG*G", "*****"));
    // Both arms reach their first cell at step 2 and their second at step 3. The chip at 30 fires
    // two steps after it was hit, at step 4. Its victim is listed before 00 and 40, because a
    // chain is finished before the arms go on.
    EXPECT_EQ(timeline(), "20@0 10@2 30@2 31@4 00@3 40@3 ");
    EXPECT_THAT(tree.nodes[3].children, ElementsAre(4));
    EXPECT_EQ(tree.nodes[3].cause, &power);
    EXPECT_EQ(tree.nodes[4].cause->strid, "@power/v-line");
}

TEST_F(Powers, ActionsHitAKindOrTheWholeBoard) {
    power.action = EnumPowerAction::HitAlike;
    EXPECT_THAT(fire({"RGGpRG"}), ElementsAre("*GG**G"));
    // The red chip next to the carrier is hit before the far one, although it lies further right.
    EXPECT_EQ(timeline(), "30@0 40@1 00@2 ");

    power.action = EnumPowerAction::HitBoard;
    EXPECT_THAT(fire({"GXpB"}), ElementsAre("*X**"));

    power.action = EnumPowerAction::HitCommonest;
    EXPECT_THAT(fire({"GBpGG"}), ElementsAre("*B***"));
    // Two green and two blue chips tie, and the kind with the lower id is hit. The ids are
    // compared here because their order does not follow from the names.
    EXPECT_THAT(fire({"GGpBB"}), ElementsAre(configId("@chip/green") < configId("@chip/blue") ? "***BB" : "GG***"));
}

TEST_F(Powers, ActionsTransformAKindAtOnceAndTheCarrierLater) {
    for (auto action : {EnumPowerAction::TransformAlike, EnumPowerAction::TransformSelf}) {
        power.action = action;
        EXPECT_THAT(fire({"RGp"}), ElementsAre("RG*")) << "Without a transformation nothing happens";
        EXPECT_FALSE((*board)->hasQueuedWork());
    }
    // The loop has left the action at TransformSelf, so this transformation is for the carrier. It
    // is only queued by the shot, and the yellow chip appears once the board settles.
    power.transform_random.emplace_back().spawn = configId("@chip/yellow");
    fire({"RGp"});
    board->settle();
    EXPECT_THAT(board->picture(), ElementsAre("RGY"));

    power.action = EnumPowerAction::TransformAlike;
    // Here the reds have already changed when the shot returns, without settling.
    EXPECT_THAT(fire({"RGRp"}), ElementsAre("YGY*"));
    EXPECT_EQ(timeline(), "30@0 20@1 00@2 ");
    EXPECT_EQ(tree.nodes.back().type, EventTree::Type::Pause);
}

TEST(Hits, ASurvivorFiresAtItsFirstHitOnly) {
    Board board(TextStage({"ab"}).with('a', {"@chip/crate", "@power/bomb"}).with('b', {"@chip/frog"}), kAsDrawn);
    EventTree tree;
    // The crate takes two hits and refuses the third. The frog stays at 2 throughout, so the bomb
    // did not fire again after the first hit.
    for (bool tookEffect : {true, true, false}) {
        EXPECT_EQ(board->kill(board.at({0, 0}), tree), tookEffect);
        EXPECT_EQ(board.at({1, 0}).getHP(), 2u);
    }
}

TEST(Hits, OnlyAPlainHitIsIgnored) {
    Board board(TextStage({"aaaa"}).with('a', {"@chip/boulder"}), kAsDrawn);
    EventTree tree;
    // This plain hit leaves the boulder standing; a power, a booster and a forced hit each destroy
    // one.
    board->kill(board.at({0, 0}), tree);
    board->kill(board.at({1, 0}), tree, &editBoardConfig<ConfPower>("@power/bomb"));
    board->kill(board.at({2, 0}), tree, nullptr, Hit::ByBooster);
    board->kill(board.at({3, 0}), tree, nullptr, Hit::Forced);
    EXPECT_THAT(board.deaths(), ElementsAre("o***"));
}

TEST(Hits, WhatADeathCountsFor) {
    struct Case {
        std::vector<std::string> stack;
        const char* goal;
        Hit hit;
        int left;
        uint32_t score;
    };
    // The doppelganger counts a red chip twice, so 5 becomes 3, and its 10 points are doubled by
    // it and again by the combo to 40. The dirty power cancels both. A crate takes four off the
    // goal of boxes but scores no more than the chip. A buoy counts for nothing under a booster,
    // but in full when forced.
    const Case cases[] = {
        {{"@chip/red"}, "@chip/red", Hit::Plain, 3, 40},
        {{"@chip/red", "@power/dirty"}, "@chip/red", Hit::Plain, 5, 0},
        {{"@chip/crate"}, "@chip/box", Hit::Plain, 1, 40},
        {{"@chip/buoy"}, "@chip/buoy", Hit::ByBooster, 5, 0},
        {{"@chip/buoy"}, "@chip/buoy", Hit::Forced, 3, 40},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.stack.back());
        Board board(TextStage({"a"}).with('a', each.stack).goal(each.goal, 5), kAsDrawn);
        ObjectData& object = board.at({0, 0});
        object.upDoppelganger();
        board->upCombo();
        EventTree tree;
        // Repeats until the object refuses the hit, so those that need several hits are destroyed
        // too.
        while (board->kill(object, tree, nullptr, each.hit)) {
        }
        EXPECT_THAT(board->getGoalCounters(), ElementsAre(each.left));
        EXPECT_EQ(board->getScore(), each.score);
        EXPECT_EQ(object.isBrotherGoal(), each.stack[0] != each.goal);
    }
}

TEST(Transformations, ADeadObjectLeavesItsSuccessorUnlessThatKindIsMissing) {
    const TextStage stage = TextStage({"nRRR"}).with('n', {"@chip/nest"});
    // The line of three hits the nest beside it, which dies and leaves a blue chip.
    EXPECT_THAT(Board(stage).picture(), ElementsAre("B..."));

    editBoardConfig("@chip/nest").die_transform[0].spawn = configId("@chip/none");
    LogCapture log;
    // With an unknown successor the nest still dies; its cell stays empty and one error is logged.
    EXPECT_THAT(Board(stage).picture(), ElementsAre("...."));
    EXPECT_THAT(log.errors(), SizeIs(1));
}

TEST(Transformations, PowersAreKeptUnlessDisabledAndAHeldObjectIsNotMarked) {
    Board board(TextStage({"aac"}).with('a', {"@chip/red", "@power/bomb"}).with('c', {"@chip/chain", "@chip/red"}),
                kAsDrawn);
    ConfObjectTransform change;
    change.spawn = configId("@chip/multicolor");
    change.add_power = ids({"@power/dirty"});
    change.self_destroy = 1;
    board->transformObject(board.at({0, 0}), change);
    // The same change is reused with this one difference: the first chip kept its bomb, the second
    // loses it. Both gain the multicolor's own power and the added one.
    change.disable_power = 1;
    board->transformObject(board.at({1, 0}), change);
    board->transformObject(board.at({2, 0}), change);
    EXPECT_THAT(board.powersAt({0, 0}), ElementsAre("@power/bomb", "@power/commonest", "@power/dirty"));
    EXPECT_THAT(board.powersAt({1, 0}), ElementsAre("@power/commonest", "@power/dirty"));
    EXPECT_TRUE(board.at({1, 0}).isSelfDestroy());
    // The chained object goes through the same change but does not get the self-destroy mark.
    EXPECT_FALSE(board.at({2, 0}).isSelfDestroy());
}

TEST(TransformCells, DestroyWhatTheyCatchOrChangeItsPowers) {
    TextStage stage({"b..", "dow"});
    stage.with('b', {"@chip/buoy"}).with('d', {"@chip/drain"}).goal("@chip/buoy", 1);
    stage.with('o', {"@chip/oil", "@chip/red", "@power/bomb"});
    stage.with('w', {"@chip/wash", "@chip/green", "@power/dirty", "@power/bomb"});
    Board board(stage);
    // The buoy falls into the drain below it, is destroyed there and meets the goal of 1.
    EXPECT_THAT(board->getGoalCounters(), ElementsAre(0));
    // Oil adds the dirty power to the bomb, and wash takes it away and leaves the bomb.
    EXPECT_THAT(board.powersAt({1, 0}), ElementsAre("@power/bomb", "@power/dirty"));
    EXPECT_THAT(board.powersAt({2, 0}), ElementsAre("@power/bomb"));
}

TEST(TransformCells, MissingPowersAndKindsChangeNothing) {
    editBoardConfig("@chip/oil").transform[0].add_powers = ids({"@power/none"});
    editBoardConfig("@chip/snow").transform[0].catch_in = ids({"@chip/none"});
    LogCapture log;
    Board board(TextStage({"os"}).with('o', {"@chip/oil", "@chip/red"}).with('s', {"@chip/snow", "@chip/red"}));
    // With nothing to add and no shell to catch in, no event is sent either.
    EXPECT_THAT(board.events(EventKind::EventTree), IsEmpty());
}

TEST(TransformCells, ACaughtChipComesBackAsItWasWhenItsShellBreaks) {
    Board board(TextStage({"sG"}).with('s', {"@chip/snow", "@chip/red", "@power/dirty"}));
    // The snow has put the red chip into a snowball, whose powers are its own, so the stored dirty
    // power does not show.
    EXPECT_THAT(board.kindsAt({0, 0}), ElementsAre("@chip/snow", "@chip/snowball"));
    EXPECT_THAT(board.powersAt({0, 0}), IsEmpty());

    // Takes the ball off the snow, so that the chip coming out does not stand in the cell that
    // caught it.
    board.forceSwap({0, 0}, {1, 0});
    board.useBooster("@booster/hammer", {1, 0});
    EXPECT_THAT(board.kindsAt({1, 0}), ElementsAre("@chip/red"));
    EXPECT_THAT(board.powersAt({1, 0}), ElementsAre("@power/dirty"));
    EXPECT_FALSE(board.at({1, 0}).haveStore());
}

}  // namespace
}  // namespace game
