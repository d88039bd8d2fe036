// Boosters and tutorials, played by touch.
#include "level_test.h"

namespace game {
namespace {

using support::kArrow;
using support::kExtraMoves;
using support::kHammer;
using support::kSnake;
using support::kSwap;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// What one booster is expected to leave behind. The goal is kept as text because it is compared
// with the label on the screen.
struct BoosterCase {
    const char* name;
    uint32_t booster;
    const char* redsLeft;  ///< Of a goal of 10, when aimed at the corner.
    uint32_t movesLeft;
};

class EachBooster : public testing::TestWithParam<BoosterCase>, public support::LevelScene {};

TEST_P(EachBooster, ActsAndIsSpentForGood) {
    const BoosterCase& use = GetParam();
    conf.boosters_in_game = {use.booster};
    addGoal("@chip/red", 10);
    hold(use.booster, 2);
    start();
    // The id is taken as a value now, since the chip may be gone from the stack after the turn.
    const uint32_t corner = board().getCell(0, 0)->getStack().back()->getId();

    player.useBooster(use.booster, {0, 0}, {0, 1});
    ASSERT_TRUE(player.waitForTurn());

    EXPECT_EQ(hudText("resource1/txt_counter"), use.redsLeft);
    EXPECT_EQ(board().getMoves(), use.movesLeft);
    // The chip in the corner stays the same for ExtraMoves and must differ for the others, Swap
    // included, which brings its neighbour there.
    EXPECT_EQ(board().getCell(0, 0)->getStack().back()->getId() == corner, use.booster == kExtraMoves);
    EXPECT_EQ(grid().getState(), GameState::Idle);
    EXPECT_EQ(hudText("booster1/txt_amount"), "1");
    EXPECT_THAT(events("use booster"), SizeIs(1));
    // Starting the level again must not give the used booster back: of two, one remains.
    restart();
    EXPECT_EQ(held(use.booster), 1u);
}

// Hammer, Arrow and Snake take one, two and three reds off the goal of 10. Swap and ExtraMoves
// take none, and ExtraMoves is the one that ends with 15 moves instead of 10.
INSTANTIATE_TEST_SUITE_P(Boosters, EachBooster,
                         testing::Values(BoosterCase{"Hammer", kHammer, "9", 10}, BoosterCase{"Arrow", kArrow, "8", 10},
                                         BoosterCase{"Snake", kSnake, "7", 10}, BoosterCase{"Swap", kSwap, "10", 10},
                                         BoosterCase{"ExtraMoves", kExtraMoves, "10", 15}),
                         [](const auto& run) { return run.param.name; });

class Boosters : public support::LevelTest {
protected:
    void SetUp() override {
        hold(kHammer, 2);
        hold(kSwap, 2);
        start();
    }

    // Gives 0 when nothing is armed, so a test can compare ids without checking for null.
    static uint32_t armed() { return grid().getArmedBooster() ? grid().getArmedBooster()->id : 0; }
};

TEST_F(Boosters, ASecondTapOrTheCardDisarmsAndAnotherButtonSwitches) {
    player.tapBooster(kHammer);
    settle();
    // The other button switches at once, without a disarming tap between, and leaves a single info
    // window open rather than two.
    player.tapBooster(kSwap);
    EXPECT_EQ(armed(), kSwap);
    settle();
    EXPECT_THAT(openWindows(), ElementsAre("BoosterInfoWindow"));

    player.tapBooster(kSwap);
    EXPECT_EQ(armed(), 0u);
    player.tapBooster(kHammer);
    EXPECT_EQ(armed(), kHammer);
    settle();

    // Tapping the card itself is the second way to disarm.
    tap("frame");
    settle();
    EXPECT_EQ(armed(), 0u);
    EXPECT_EQ(grid().getState(), GameState::Idle);
    EXPECT_THAT(openWindows(), IsEmpty());
    // Arming and disarming spend nothing: two of each are still held.
    EXPECT_EQ(held(kHammer) + held(kSwap), 4u);
}

TEST_F(Boosters, NoneIsArmedAndNoInputOpensInMidTurn) {
    player.useBooster(kHammer, {0, 0});
    // The hammer's turn is still running, so this tap has to be ignored.
    player.tapBooster(kSwap);
    EXPECT_EQ(armed(), 0u);
    ASSERT_TRUE(player.waitForTurn());

    player.useBooster(kSwap, {0, 0}, {1, 0});
    // The stock falls to 1 when the swap is spent, which happens before its turn is over; the grid
    // must still refuse input at that moment.
    ASSERT_TRUE(stage.runUntil([] { return held(kSwap) == 1; }));
    EXPECT_EQ(grid().getState(), GameState::Busy);
}

TEST_F(Boosters, OneThatIsNotHeldIsBoughtAndArmedAtOnce) {
    hold(kGold, 1000);
    // Marks the player as one who has paid, so that spending gold on the booster moves the mark
    // on, as the last check expects.
    state().noteMoneyPaid();
    // A booster that is not held shows "+" in place of an amount.
    EXPECT_EQ(hudText("booster3/txt_amount"), "+");
    player.tapBooster(kArrow);
    settle();
    EXPECT_THAT(openWindows(), ElementsAre("BoosterBuyWindow"));

    tap("btn_buy");
    settle();
    EXPECT_EQ(armed(), kArrow);
    EXPECT_THAT(openWindows(), ElementsAre("BoosterInfoWindow"));
    // The booster is armed but not yet used, so it still counts.
    EXPECT_EQ(hudText("booster3/txt_amount"), "1");
    EXPECT_THAT(events("buy booster"), SizeIs(1));
    EXPECT_EQ(state().getWorld().player.payer, kSpentGoldSincePaying);
}

TEST_F(Boosters, OneBoughtInMidTurnWaitsUnarmed) {
    hold(kGold, 1000);
    player.tapBooster(kArrow);
    settle();
    ASSERT_THAT(openWindows(), ElementsAre("BoosterBuyWindow"));

    // A swap that reaches the controller beneath the window.
    const engine::Touch down{.location = player.locationOf(kThirdRed)};
    const engine::Touch over{.location = player.locationOf(kGapInReds)};
    grid().touchesBegan({&down, 1});
    grid().touchesMoved({&over, 1});
    grid().touchesEnded({&over, 1});
    // The purchase must fall within the turn; with the grid idle it would arm the booster at once,
    // as in the test before.
    ASSERT_TRUE(stage.runUntil([] { return grid().getState() == GameState::Busy; }));

    tap("btn_buy");
    ASSERT_TRUE(player.waitForTurn());
    EXPECT_EQ(armed(), 0u);
    EXPECT_EQ(held(kArrow), 1u);
    EXPECT_THAT(openWindows(), IsEmpty());
}

// Sets up three steps: a story window, a hammer aimed at one cell, and a match that pays 40 gold.
// The level is not entered here, so each test can first set what the player holds.
class Tutorial : public support::LevelTest {
protected:
    Tutorial() {
        addTutorialStep({}, "Welcome").window_open = 1;
        ConfTutorialStep& smash = addTutorialStep({{4, 4}}, "Smash it");
        smash.booster_use = 1;
        smash.booster = kHammer;
        addTutorialStep({kThirdRed, kGapInReds}, "Match three").reward = {reward(kGold, 40)};
        makeWinnable(2);
    }

    // A hidden hint reads as empty, so a text left over in its label does not count.
    static std::string hint() {
        return hudPart("ModifierHint").isVisible() ? hudText("ModifierHint/txt_description") : "";
    }
};

TEST_F(Tutorial, AdmitsOnlyWhatEachStepAsksFor) {
    hold(kSwap, 1);
    enter(level);
    ASSERT_TRUE(stage.runUntil([&] { return openWindows() == std::vector<std::string>{"StoryWindow"}; }));
    EXPECT_EQ(text("txt_description"), "Welcome");
    ASSERT_TRUE(player.waitForTurn());
    stage.step();

    EXPECT_EQ(hint(), "Smash it");
    // The player holds no hammer; the one shown comes from the tutorial's own stock, which the
    // last check finds used up.
    EXPECT_EQ(hudText("booster1/txt_amount"), "1");
    EXPECT_GT(hudPart("booster1").getNumberOfRunningActions(), 0);
    // Neither another booster nor a swap is what the step asks for, so both must leave the grid
    // idle.
    player.tapBooster(kSwap);
    player.swap(kThirdRed, kGapInReds);
    EXPECT_EQ(grid().getState(), GameState::Idle);

    // The hammer is armed, which takes the hint away, but the cell is the wrong one: the grid goes
    // on waiting for a target until (4, 4) is tapped.
    player.useBooster(kHammer, {0, 0});
    EXPECT_EQ(hint(), "");
    EXPECT_EQ(grid().getState(), GameState::BoosterTarget);
    player.tapCell({4, 4});
    ASSERT_TRUE(player.waitForTurn());
    EXPECT_EQ(hint(), "Match three");
    EXPECT_THAT(events("use tutorial booster"), SizeIs(1));
    EXPECT_EQ(state().getTutorialStocks().amountOf(kHammer), 0u);
}

TEST_F(Tutorial, RunsAndPaysOnlyUntilTheLevelIsCompleted) {
    hold(kHammer, 3);
    enter(level);
    EXPECT_TRUE(player.playToEnd());
    EXPECT_EQ(held(kGold), 40u);
    // The tutorial's hammer was used, so the three of the player are untouched.
    EXPECT_EQ(held(kHammer), 3u);

    // The second visit is an ordinary level: the match that paid 40 gold in the tutorial adds
    // nothing to it.
    start();
    EXPECT_FALSE(board().isTutorial());
    matchReds();
    EXPECT_EQ(held(kGold), 40u);
}

}  // namespace
}  // namespace game
