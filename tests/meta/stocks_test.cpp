/*
 * Checks how stocks are gained, spent and exchanged, and what a reward rule yields. The inventory
 * tests set amounts with `hold`, change them through stocks() and read them back with `held`, on
 * top of the small economy that the fixture adds. The reward tests build their rules by hand and
 * call static functions of Stocks, so they need no inventory. Tests that measure chances seed the
 * generator first, which makes their draws the same on every run.
 */
#include <gmock/gmock.h>

#include <limits>

#include "records/economy/billing.h"
#include "records/economy/stock_kinds.h"
#include "services/firebase_helper.h"
#include "support/kavrel/random_seed.h"
#include "support/meta/meta_game.h"
#include "support/resources/configs.h"
#include "support/runtime/log_capture.h"

namespace game {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr uint32_t kLargest = std::numeric_limits<uint32_t>::max();

struct Inventory : testing::Test, MetaGame {
    Inventory() { addSmallEconomy(); }

    static void give(ConfigId stock, uint32_t amount) { stocks().economicsReward(StockAmount{stock, amount}); }
    static bool take(ConfigId stock, uint32_t amount) { return stocks().economicsSpend(StockAmount{stock, amount}); }
};

// 4 + 3 would be 7, but the maximum is 5.
TEST_F(Inventory, AGrantStopsAtTheMaximumAndStillStampsTheTime) {
    editConfig<ProtoStock>(kLife).max_amount = 5;
    hold(kLife, 4);
    give(kLife, 3);
    EXPECT_EQ(held(kLife), 5u);

    wait(10);
    // A grant of 0 does not count as a grant, so the time stays at the start although 10 have
    // passed.
    give(kLife, 0);
    EXPECT_EQ(stocks().find_by_id(kLife)->getData().mtime, kStartTime);
    // Nothing fits any more, but the grant still moves the time.
    give(kLife, 1);
    EXPECT_EQ(stocks().find_by_id(kLife)->getData(), (DataStock{0, kLife, 5, kStartTime + 10}));
}

// 3,000,000,000 is already above the largest int, and twice that would wrap to 1,705,032,704 in 32
// bits. The sum must stop at the largest value instead.
TEST_F(Inventory, LargeAmountsNeitherWrapNorTurnNegative) {
    give(kGold, 3'000'000'000);
    give(kGold, 3'000'000'000);
    EXPECT_EQ(held(kGold), kLargest);
    EXPECT_TRUE(take(kGold, kLargest - 1));
    EXPECT_EQ(held(kGold), 1u);
}

TEST_F(Inventory, NothingTakesAnAmountBelowZero) {
    hold(kGold, 5);
    Stock& gold = stocks().find_or_create(kGold);
    // A refused amount changes nothing: 5 stays 5 after both attempts with 6, and only the single
    // -1 brings it to 4.
    EXPECT_FALSE(take(kGold, 6));
    EXPECT_FALSE(stocks().add_check(gold, -6));
    EXPECT_TRUE(stocks().add_check(gold, -1));
    EXPECT_EQ(held(kGold), 4u);

    LogCapture log;
    // spend_safe may be asked for more than there is: 50 from 4 leaves zero without an error.
    // Plain add logs one when it is asked to go below zero.
    stocks().spend_safe(gold, 50);
    EXPECT_THAT(log.errors(), IsEmpty());
    stocks().add(gold, -1);
    EXPECT_THAT(log.errors(), SizeIs(1));
    EXPECT_TRUE(stocks().isEmpty());
    // The amount to spend is given as a positive number; a negative one ends the process.
    EXPECT_DEATH(stocks().spend_safe(gold, -1), "In order to add amount use stock_add");
}

// An entry with amount 0 would also be saved and listed, so a mere question about a price must not
// create one.
TEST_F(Inventory, CheckingAPriceMakesNoEntry) {
    EXPECT_TRUE(take(kGold, 0));
    EXPECT_FALSE(stocks().economicsCheckSpend(StockAmount{kGold, 1}));
    EXPECT_THAT(stocks().getAll(), IsEmpty());
}

TEST_F(Inventory, ACompositeGainsBonusAndSpendsBonusFirst) {
    auto& purse = addConfig<ProtoCompositeStock>("@purse");
    purse.real_stock = addConfig<ProtoStock>("@real").id;
    purse.bonus_stock = addConfig<ProtoStock>("@bonus").id;
    purse.max_amount = 60;
    // The composite's own amount is ignored: `held` gives the sum of its two parts, never this
    // 999.
    stocks().find_or_create(purse.id).setData({.id = purse.id, .amount = 999});

    const struct {
        int delta;
        uint32_t real, bonus;
    } cases[] = {{-25, 25, 0}, {-10, 30, 10}, {-20, 30, 0}, {5, 30, 25}, {50, 30, 30}};
    // Each case starts with 30 real and 20 bonus. Spending 25 takes the 20 bonus and then 5 real.
    // Gaining 50 finds room for only 10 below the maximum of 60, so bonus ends at 30.
    for (const auto& [delta, real, bonus] : cases) {
        hold(purse.real_stock, 30);
        hold(purse.bonus_stock, 20);
        stocks().add(stocks().find_or_create(purse.id), delta);
        EXPECT_EQ(held(purse.real_stock), real) << delta;
        EXPECT_EQ(held(purse.bonus_stock), bonus) << delta;
        EXPECT_EQ(held(purse.id), real + bonus) << delta;
    }
}

TEST_F(Inventory, AnExchangeTakesTheWholePriceOrNothing) {
    hold(kGold, 100);
    const StockAmount goods{kLife, 2};
    // The first price lacks the material. In the second each 60 is affordable alone, but not 120.
    // In the third, 2 plus the largest value would wrap to 1 and look cheap.
    for (const ConfCost& price : {ConfCost{{{kGold, 60}, {kMaterial, 1}}}, ConfCost{{{kGold, 60}, {kGold, 60}}},
                                  ConfCost{{{kGold, 2}, {kGold, kLargest}}}}) {
        EXPECT_FALSE(stocks().economicsCheckSpend(price));
        EXPECT_FALSE(stocks().economicsSpendInExchange(price, goods));
    }
    EXPECT_EQ(held(kGold), 100u);
    EXPECT_EQ(held(kLife), 0u);

    EXPECT_TRUE(stocks().economicsSpendInExchange(ConfCost{{{kGold, 60}, {kGold, 40}}}, goods));
    EXPECT_EQ(held(kGold), 0u);
    EXPECT_EQ(held(kLife), 2u);
}

// With no bonus the purse's 60 must come out of the same gold as the other 60. Each item passes
// alone, but together they need 120 of 100.
TEST_F(Inventory, APriceOfACompositeAndItsPartDoesNotCountThatPartTwice) {
    auto& purse = addConfig<ProtoCompositeStock>("@purse");
    purse.real_stock = kGold;
    purse.bonus_stock = kMaterial;
    stocks().find_or_create(purse.id);
    hold(kGold, 100);

    EXPECT_FALSE(stocks().economicsSpendInExchange(ConfCost{{{purse.id, 60}, {kGold, 60}}}, {kLife, 1}));
    EXPECT_EQ(held(kGold), 100u);
}

// Unlike an exchange, this takes items one by one and stops at the first it cannot pay. The 60 is
// gone, and the last 10 is never reached.
TEST_F(Inventory, PlainSpendingKeepsWhatItTookBeforeAnUnaffordableItem) {
    hold(kGold, 100);
    EXPECT_FALSE(stocks().economicsSpend(ConfCost{{{kGold, 60}, {kMaterial, 1}, {kGold, 10}}}));
    EXPECT_EQ(held(kGold), 40u);
}

// Four lives cost 30 once, from the first of the two entries, and the unlisted material costs the
// default 50. The 20 left are too few for another life.
TEST_F(Inventory, BuyingCostsTheFirstListedPriceOrTheDefaultWhateverTheAmount) {
    auto& table = addConfig<ConfGlobalCosts>("@config/global_costs");
    table.costs = {{kLife, {{{kGold, 30}}}}, {kLife, {{{kGold, 1}}}}};
    table.default_cost = {{{kGold, 50}}};
    hold(kGold, 100);

    EXPECT_TRUE(stocks().economicsBuy({kLife, 4}));
    EXPECT_TRUE(stocks().economicsBuy({kMaterial, 1}));
    EXPECT_FALSE(stocks().economicsCanBuy({kLife, 1}));
    EXPECT_EQ(held(kGold), 20u);
    EXPECT_EQ(held(kLife), 4u);
}

TEST_F(Inventory, OnlyGainsOfGoldReachAnalytics) {
    FirebaseHelper::setUserId("me");
    drainMainThread();
    give(kGold, 7);
    // The real part of gold is reported under the same name as gold itself.
    give(configId("@resource/gold_real"), 500);
    give(kLife, 1);
    take(kGold, 2);
    EXPECT_THAT(host.events(), ElementsAre("get gold, 7, me", "get gold, 500, me"));
}

// By default the chance is 1 in 1, so the reward is certain.
ConfReward reward(ConfigId stock, uint32_t amount, uint32_t p = 1, uint32_t pMax = 1) {
    ConfReward made;
    made.proto_id = stock;
    made.amount = amount;
    made.p = p;
    made.p_max = pMax;
    return made;
}

/// The share of rolls whose first amount is of the stock.
double shareOf(ConfigId stock, const ConfReward& rule) {
    // At 4000 rolls the standard error is at most 0.008, so a tolerance of 0.03 leaves ample room.
    constexpr int kRolls = 4000;
    int hits = 0;
    for (int i = 0; i < kRolls; ++i) {
        const Stocks::Amounts picked = Stocks::rewardPick(rule);
        hits += !picked.empty() && picked.front().proto_id == stock;
    }
    return static_cast<double>(hits) / kRolls;
}

TEST(Rewards, YieldAllThenOneOfThenTheirOwnStock) {
    ConfReward rule = reward(1, 10);
    // Stock 3 has a chance of 0 in 5 and drops out. In one_of, p is a weight: 0 against 1 always
    // picks stock 6, and its p_max of 1000 does not make it rare.
    rule.all = {reward(2, 20), reward(3, 30, 0, 5), reward(4, 40)};
    rule.one_of = {reward(5, 50, 0), reward(6, 60, 1, 1000)};
    EXPECT_THAT(Stocks::rewardPick(rule),
                ElementsAre(StockAmount{2, 20}, StockAmount{4, 40}, StockAmount{6, 60}, StockAmount{1, 10}));
}

TEST(Rewards, FollowTheirChancesAndWeights) {
    seedRandom(1);
    EXPECT_NEAR(shareOf(1, reward(1, 1, 1, 4)), 0.25, 0.03);

    ConfReward nested = reward(0, 0);
    nested.all = {reward(1, 1, 1, 2)};
    EXPECT_NEAR(shareOf(1, nested), 0.5, 0.03);

    ConfReward weighted = reward(0, 0);
    weighted.one_of = {reward(1, 1, 1), reward(2, 1, 3)};
    EXPECT_NEAR(shareOf(2, weighted), 0.75, 0.03);
}

TEST(Rewards, WithoutARangePassWithoutADraw) {
    seedRandom(1);
    EXPECT_THAT(Stocks::rewardPick(reward(1, 7, 0, 0)), ElementsAre(StockAmount{1, 7}));
    EXPECT_THAT(Stocks::rewardPick(ConfReward()), IsEmpty());
    // The generator still equals a freshly seeded one, which proves that no number was drawn.
    EXPECT_TRUE(RandomUtils::getInstance().get(RandomGenerator::General) == std::mt19937(1));
}

// The failed choice costs only itself: the rule's own stock is still given.
TEST(Rewards, AChoiceWithoutWeightIsLoggedAndYieldsNothing) {
    ConfReward rule = reward(1, 10);
    rule.one_of = {reward(2, 20, 0)};
    LogCapture log;
    EXPECT_THAT(Stocks::rewardPick(rule), ElementsAre(StockAmount{1, 10}));
    EXPECT_THAT(log.errors(), SizeIs(1));
}

TEST(Rewards, AreMultipliedByAppendingPieces) {
    const Stocks::Amounts base{{1, 10}, {2, 0}, {3, 1}};
    const auto multiplied = [&](float factor, bool keep) {
        Stocks::Amounts amounts = base;
        Stocks::rewardMultiply(amounts, factor, keep);
        return amounts;
    };
    // The base stays in front and the missing 1.5 is appended as a whole copy and a half: 10 adds
    // 10 and 5. Half of 1 is rounded up to 1, and an amount of 0 adds nothing.
    EXPECT_EQ(multiplied(2.5f, false), (Stocks::Amounts{{1, 10}, {2, 0}, {3, 1}, {1, 10}, {1, 5}, {3, 1}, {3, 1}}));
    EXPECT_EQ(multiplied(2.5f, true), base);
    EXPECT_EQ(multiplied(-1, false), base);
}

}  // namespace
}  // namespace game
