// Someone wants boosters and has no gold.
#include "journey.h"
#include "windows/level/game_hud.h"

namespace {

using namespace game;
using support::MetaGame;
using testing::ElementsAre;

constexpr ConfigId kHammer = configId("@boosters/booster_hammer");

class Shopping : public support::JourneyTest {
protected:
    Shopping() {
        startAt(2);
        // 100 gold is below both prices used here, 360 for the three hammers and 150 for the
        // booster inside a level, so the first try at either leads to the bank.
        MetaGame::hold(kGold, 100);
        MetaGame::hold(kHammer, 0);
    }

    /// The first row of the bank: 500 gold.
    void buyGold(Script answer = {}) {
        // A failed ASSERT returns from buyGold alone; the calling test goes on after it.
        ASSERT_EQ(onTop(), "BankWindow");
        // The answer has to be scripted before the tap on the row, because that tap sends the
        // purchase request.
        host().script(Request::Purchase) = answer;
        buyFromList(0);
    }
};

TEST_F(Shopping, ThroughTheBankToAPackage) {
    // Three hammers cost 360, so the shop sends the player to the bank.
    press("btn_shop");
    buyFromList(0);
    EXPECT_EQ(held(kHammer), 0u);

    buyGold({Outcome::Cancel});
    EXPECT_THAT(openWindows(), ElementsAre("LevelSelectWindow", "ShopWindow", "BankWindow"));
    buyGold({Outcome::Fail});
    EXPECT_EQ(onTop(), "ErrorWindow");
    press("btn_continue");
    EXPECT_EQ(text("gold_count"), "100");

    // The store says yes twice, and is believed once.
    buyGold({.times = 2});
    EXPECT_EQ(text("txt_gold_amount"), "500");
    press("btn_get");
    // 100 + 500 = 600. If the repeated answer were credited too, this would be 1100.
    EXPECT_EQ(text("gold_count"), "600");
    press("close_btn");

    // The same row as before can be paid for now: 600 - 360 leaves the 240 gold checked below.
    buyFromList(0);
    EXPECT_THAT(openWindows(), ElementsAre("LevelSelectWindow", "ItemFromShopWindow"));
    press("btn_get");
    EXPECT_EQ(text("gold_count"), "240");
    EXPECT_EQ(MetaGame::state().getWorld().player.payer, kSpentGoldSincePaying);

    enterLevel(1);
    ASSERT_TRUE(player.waitForTurn());
    EXPECT_EQ(text("booster1/txt_amount"), "3");
    expectSavedAndNoErrors();
}

TEST_F(Shopping, ABoosterBoughtInsideALevelIsReadyAtOnce) {
    enterLevel(1);
    ASSERT_TRUE(player.waitForTurn());
    const GridData& board = player.grid().board();
    // Copied now, because board is a reference and follows the running game.
    const uint32_t moves = board.getMoves();

    // It costs 150, which takes a visit to the bank first.
    press("booster1/icon");
    ASSERT_EQ(onTop(), "BoosterBuyWindow");
    press("btn_buy");
    buyGold();
    press("btn_get");
    press("close_btn");
    EXPECT_THAT(openWindows(), ElementsAre("HudMain"));

    press("booster1/icon");
    press("btn_buy");
    // 100 + 500 - 150 = 450.
    EXPECT_EQ(gold(), 450u);
    EXPECT_EQ(held(kHammer), 1u);
    ASSERT_EQ(onTop(), "BoosterInfoWindow");

    player.tapCell({3, 3});
    settle();
    ASSERT_TRUE(player.waitForTurn());
    EXPECT_EQ(held(kHammer), 0u);
    EXPECT_GT(board.getScore(), 0u);
    // The hammer is used up and scores, but it costs no move.
    EXPECT_EQ(board.getMoves(), moves);
    expectSavedAndNoErrors();
}

TEST_F(Shopping, ASlowPaymentArrivesInTheMiddleOfALevel) {
    press("btn_gold");
    buyGold({.delaySeconds = 15});
    press("close_btn");
    enterLevel(1);
    ASSERT_TRUE(player.waitForTurn());
    // The level is ready before the 15 seconds are over, so the payment is still on its way.
    EXPECT_EQ(gold(), 100u);

    awaitWindow("BuyCompleteWindow");
    EXPECT_EQ(gold(), 600u);
    press("btn_get");
    EXPECT_TRUE(playLevel());
    expectSavedAndNoErrors();
}

TEST_F(Shopping, APaymentThatOutlastsTheGameIsDeliveredOnceAtTheNextStart) {
    press("btn_gold");
    buyGold({Outcome::Succeed, /*delaySeconds=*/60});
    EXPECT_EQ(gold(), 100u);

    // The restart comes while the 60 seconds are still running, so the purchase has to be credited
    // at the start: 100 + 500 = 600, where a second delivery would give 1100.
    restart();
    EXPECT_EQ(text("gold_count"), "600");
    expectSavedAndNoErrors();
}

}  // namespace
