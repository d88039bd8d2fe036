/*
 * Taps through two booster windows: a hint card that can be cancelled and lets touches reach the
 * board, and a sale window that blocks them. The sale takes its price out of the player's stock,
 * adds the goods and then calls back, or opens the bank if something is missing. The last tests
 * show both windows for the boosters in the game's configuration on each screen.
 */
#include "records/economy/boosters.h"
#include "small_chapter.h"
#include "windows/level/booster_info.h"
#include "windows/level/buy_single_item_wnd.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const ResourceRef kHammer = ResourceRef::to("kit", "booster_hammer");

using BoosterCard = support::WindowTest;

TEST_F(BoosterCard, CancelsOnceItHasSlidInAndLeavesTheBoardPlayable) {
    int cancels = 0;
    auto* card = BoosterInfo::create(kHammer, "Tap a fruit", [&] { ++cancels; });
    EXPECT_EQ(card->getRootStackNode(), nullptr);
    push(card);
    // After 0.3 seconds the card is still sliding in and must ignore a tap. By 0.4 seconds its
    // frame has come to rest at the bottom, and the same tap counts.
    stage.run(0.3f);
    tap("frame");
    EXPECT_EQ(cancels, 0);

    stage.run(0.1f);
    EXPECT_NEAR(screenBox(node("frame")).origin.y, 0, 0.5);
    // A tap away from the frame must arrive beneath the card, or the player could not use the
    // board while it is shown.
    stage.tap({320, 480});
    EXPECT_EQ(touchesBeneath, 1);
    // The second tap meets a card that is already leaving, so only one cancel is counted.
    tap("frame");
    tap("frame");
    settle();
    EXPECT_EQ(cancels, 1);
    EXPECT_THAT(openWindows(), IsEmpty());
}

class BoosterSale : public support::LevelWindowTest {
protected:
    void offer(uint32_t amount, const ConfCost& price, const char* badge = "") {
        // The callback notes the stock at the moment it is called, which shows that the goods are
        // added before the buyer is told.
        show(BuySingleItemWnd::create(StockAmount{kJewelrySlot, amount}, kHammer, "Hammer", "Smashes", price, badge,
                                      [this] { heldWhenTold.push_back(held(kJewelrySlot)); }));
    }

    std::vector<uint32_t> heldWhenTold;
};

ConfCost costOf(std::initializer_list<StockAmount> items) {
    ConfCost cost;
    for (const StockAmount& item : items) cost.items.push_back(item);
    return cost;
}

TEST_F(BoosterSale, SellsOnceForTheWholePrice) {
    // Enough for exactly two sales: 300 gold at 150 and 10 of the material at 5. A second tap that
    // got through would therefore succeed and leave nothing.
    hold(kGold, 300);
    hold(kMaterial, 10);
    offer(3, costOf({{kGold, 150}, {kMaterial, 5}}), "HIT");
    EXPECT_EQ(text("txt_title"), "- Hammer -");
    // The label shows the gold alone, though the sale also takes the material.
    EXPECT_EQ(text("txt_price"), "150");
    EXPECT_EQ(text("txt_amount"), "3");
    EXPECT_TRUE(isShown("txt_hit"));

    tap("btn_buy");
    tap("btn_buy");
    settle();
    EXPECT_EQ(held(kGold), 150u);
    EXPECT_EQ(held(kMaterial), 5u);
    EXPECT_THAT(heldWhenTold, ElementsAre(3));
    EXPECT_EQ(events("buy item"), 1);
    EXPECT_THAT(openWindows(), IsEmpty());
}

TEST_F(BoosterSale, GivesWayToTheBankWhenAnyOfThePriceIsMissing) {
    // The gold suffices to the last coin and the material is missing altogether. Nothing may be
    // taken in part, so the gold is still 150 afterwards.
    hold(kGold, 150);
    offer(1, costOf({{kGold, 150}, {kMaterial, 5}}));
    tap("btn_buy");
    settle();
    EXPECT_THAT(openWindows(), ElementsAre("BankWindow"));
    EXPECT_EQ(held(kGold), 150u);
    EXPECT_THAT(heldWhenTold, IsEmpty());
}

TEST_F(BoosterSale, CoversTheBoardAndLeavesOutWhatItWasNotGiven) {
    // No price, no badge and an amount of one: all three labels stay empty or hidden, so a single
    // item is sold without a "1".
    offer(1, {});
    stage.tap({5, 5});
    EXPECT_EQ(touchesBeneath, 0);
    EXPECT_EQ(text("txt_price"), "");
    EXPECT_EQ(text("txt_amount"), "");
    EXPECT_FALSE(isShown("label_hit"));
}

using BoosterLooks = support::WindowLooksTest;

TEST_P(BoosterLooks, EveryBoosterOfTheGame) {
    int boosters = 0;
    for (const ConfBase* config : ConfigManager::getInstance().getConfigs()) {
        const auto* booster = recordCast<ProtoBooster>(config);
        if (!booster) continue;
        const std::string number = std::to_string(++boosters);
        show(BoosterInfo::create(booster->big_icon, booster->hint, nullptr));
        expectPresentable("booster_info" + number);
        // Each window is removed at once, without its closing animation, so that the next picture
        // shows one window only.
        stack->removeAllChildren();
        show(BuySingleItemWnd::create(StockAmount{booster->id, 1}, booster->big_icon, booster->name.str(),
                                      booster->description.str(), booster->price, "", nullptr));
        expectPresentable("booster_buy" + number);
        stack->removeAllChildren();
    }
    // Guards against passing without having found a single booster.
    EXPECT_GT(boosters, 0);
}

TEST_P(BoosterLooks, SaleWithABadge) {
    // Less gold than the price of 1500, so this is the look of a sale that the player cannot
    // afford.
    hold(kGold, 480);
    show(BuySingleItemWnd::create(StockAmount{kJewelrySlot, 3}, kHammer, "Hammer",
                                  "Smashes any one fruit or obstacle without using up a move.", costOf({{kGold, 1500}}),
                                  "-20%", nullptr));
    expectPresentable("booster_buy");
}

INSTANTIATE_ON_EVERY_SCREEN(BoosterLooks);

}  // namespace
}  // namespace game
