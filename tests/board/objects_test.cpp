/*
 * Checks single objects and cells below the level of play: scores, power matching, which part of a
 * stack a hit reaches, and what a cell reports after its objects change. Objects are built
 * directly from a record where no cell is needed, and otherwise placed on a one-row board kept as
 * drawn, so that nothing moves or matches between the steps.
 */
#include "records/board/special_swaps.h"
#include "support/board/board_test.h"

namespace game {
namespace {

TEST(Objects, ScoreIsMultipliedByBonusAndDoppelgangersUnlessAPowerDropsIt) {
    ObjectData chip(editBoardConfig("@chip/red"), 0, 0);
    chip.setScoreAdd(5);
    chip.upDoppelganger();
    for (int i = 0; i < 9; ++i) {
        chip.upBonus();
    }
    // The added 5 is not multiplied. Nine raises of the bonus yield a factor of only 4, and the
    // doppelganger doubles that, so 5 + 80 = 85.
    EXPECT_EQ(chip.getScore(), 5u + 10 * 4 * 2);

    chip.addPowers(ids({"@power/dirty"}), false);
    chip.upBonus();
    EXPECT_EQ(chip.getScore(), 0u);
    // The nine earlier raises are gone: after one more the bonus is 1. The score is 0 with the
    // added 5 included.
    EXPECT_EQ(chip.getBonus(), 1u);
}

TEST(Objects, AMatcherWithoutPowersAdmitsOnlyInbornOnes) {
    ObjectData object(editBoardConfig("@chip/multicolor"), 0, 0);
    ObjectWithPower plain;
    // A matcher that lists no object matches nothing, not everything.
    EXPECT_FALSE(object == plain);
    plain.object = ids({"@chip/multicolor"});
    ObjectWithPower armed = plain;
    // One of the listed powers is enough: the object later gets the bomb but not the line, and
    // matches. The same bomb makes it fail the plain matcher, which tolerates only the power it
    // was born with.
    armed.power = ids({"@power/h-line", "@power/bomb"});
    EXPECT_TRUE(object == plain);
    EXPECT_FALSE(object == armed);

    object.addPowers(ids({"@power/bomb"}), false);
    EXPECT_FALSE(object == plain);
    EXPECT_TRUE(object == armed);
}

TEST(Objects, AnIdThatNamesNoPowerIsLoggedAndSkipped) {
    ObjectData chip(editBoardConfig("@chip/red"), 0, 0);
    LogCapture log;
    // The second id exists but belongs to a chip, so it is refused like the unknown one, and the
    // bomb after them is still added.
    chip.addPowers(ids({"@power/none", "@chip/red", "@power/bomb"}), false);
    EXPECT_THAT(chip.getPowers(), SizeIs(1));
    EXPECT_THAT(log.errors(), SizeIs(2));
}

TEST(Cells, AHitReachesTheShieldElseABoulderElseAllThatIsMortal) {
    struct Case {
        std::vector<std::string> stack;
        std::vector<std::string> reached;
    };
    // Nine layers check that a tall stack is returned whole and in order.
    const std::vector<std::string> tall(9, "@chip/weed");
    const Case cases[] = {
        {{"@chip/floor", "@chip/weed", "@chip/red"}, {"@chip/weed", "@chip/red"}},
        {{"@chip/red", "@chip/chain", "@chip/ice1"}, {"@chip/ice1"}},
        {{"@chip/weed", "@chip/boulder"}, {"@chip/boulder"}},
        {{"@chip/stone"}, {}},
        {tall, tall},
    };
    for (const Case& each : cases) {
        Board board(TextStage({"a"}).with('a', each.stack), kAsDrawn);
        std::vector<std::string> reached;
        for (const ObjectData* object : board.cell({0, 0}).getDestroyableObjects()) {
            reached.push_back(object->getConfig()->strid);
        }
        EXPECT_EQ(reached, each.reached);
    }
}

TEST(Cells, FollowTheChangesOfTheirObjects) {
    Board board(TextStage({"aR"}).with('a', {"@chip/red", "@chip/ice1"}), kAsDrawn);
    CellData& cell = board.cell({0, 0});
    EXPECT_EQ(cell.getCombinationObject(), nullptr);
    EXPECT_FALSE(cell.haveLikeThis(board.at({1, 0})));

    // Turns the ice into a chain through the object alone, so the cell has to notice by itself.
    // Under ice the chip could not match; under a chain it matches but still cannot move.
    board.at({0, 0}).initConfig(editBoardConfig("@chip/chain"), true);
    EXPECT_EQ(cell.getCombinationObject(), cell.getFirstObject());
    EXPECT_TRUE(cell.haveLikeThis(board.at({1, 0})));
    EXPECT_FALSE(cell.isMovable());

    cell.eraseObjectById(configId("@chip/chain"));
    EXPECT_TRUE(cell.isMovable());
    cell.getFirstObject()->initConfig(editBoardConfig("@chip/seed"), true);
    // A growth counts as a combination object only when the flag is false.
    EXPECT_NE(cell.getCombinationObject(false), nullptr);
    EXPECT_EQ(cell.getCombinationObject(true), nullptr);
}

}  // namespace
}  // namespace game
