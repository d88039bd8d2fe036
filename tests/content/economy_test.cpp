// What the code takes for granted about the economy that is shipped.
#include <gmock/gmock.h>

#include "meta/game_helpers.h"
#include "records/economy/billing.h"
#include "records/economy/stock_kinds.h"
#include "resources/system.h"
#include "services/billing/billing.h"
#include "services/firebase_helper.h"
#include "support/meta/meta_game.h"
#include "support/runtime/log_capture.h"
#include "support/runtime/threads.h"

namespace game {
namespace {

using namespace support;

// Each test gets the shipped configs loaded into the ConfigManager singleton, and then asks
// helpers such as GameLimits and the billing lookup what those configs give a player.
struct ShippedEconomy : testing::Test, MetaGame {
    ShippedEconomy() {
        bool loaded = false;
        configs.asyncLoadFile(System::getDefaultConfigsPath(), [&] { loaded = true; });
        // Loading reports back by callback alone. The flag is a local captured by reference, so
        // the constructor must not return before the callback has run.
        runMainThreadUntil([&] { return loaded; });
    }

    ConfigManager& configs = ConfigManager::getInstance();
};

TEST_F(ShippedEconomy, ANewPlayerStartsWithGoldAndFullLivesThatGrowBack) {
    // Created after the configs have loaded, so the check for errors covers only the reward and
    // the notifications.
    LogCapture log;
    state().initialReward("@config/initial");
    state().removeNotifications();
    EXPECT_THAT(log.errors(), testing::IsEmpty());
    EXPECT_GT(held(kGold), 0u);
    EXPECT_GT(held(kLife), 0u);
    EXPECT_EQ(held(kLife), held(kLifeMax));
    EXPECT_GT(FirebaseHelper::getLifeRestoreTime(), 0u);
}

TEST_F(ShippedEconomy, EveryLimitInUseHasARuleThatSuitsIt) {
    using enum LimitKind;
    EXPECT_GT(GameLimits::max({DailyGift}), 5u);
    EXPECT_EQ(GameLimits::getTTL({DailyGift}), int32_t{kDay});
    // The kinds are listed by hand, here and in the loop below, so a new one goes unchecked until
    // it is added.
    for (LimitKind once : {ShareReward, SkippedLevel, RemoteEvent}) {
        EXPECT_EQ(GameLimits::max({once}), 1u);
        EXPECT_EQ(GameLimits::getTTL({once}), 0);
    }
    for (LimitKind video : {LifeVideo, MovesVideo0, MovesVideo1, MovesVideo2, MovesVideo3, MovesVideo4}) {
        EXPECT_GT(GameLimits::getTTL({video}), 0);
    }
}

TEST_F(ShippedEconomy, EveryProductHasItsOwnPriceAndDeliversInFull) {
    const std::vector<const ConfBillingItem*> products = billing_get_items();
    for (const ConfBillingItem* product : products) {
        SCOPED_TRACE(product->id.c_str());
        EXPECT_FALSE(product->icon.linkid.empty());
        EXPECT_FALSE(product->reward.empty());
        // A stock with a cap could cut a purchase short, so each one sold must have 0 here.
        for (const StockAmount& reward : product->reward)
            EXPECT_EQ(configs.require<ProtoStock>(reward.proto_id).max_amount, 0u);
        // An id must not occur inside another: "pack1" would be found in "pack10". Both loops run
        // over the whole list, so each pair is tried both ways round, and two products with equal
        // ids fail too, because only the same pointer is excused.
        for (const ConfBillingItem* other : products) {
            EXPECT_TRUE(other == product || other->id.view().find(product->id.view()) == std::string_view::npos);
        }
    }

    const auto* unlimited = billing_find_item_conf(configs.require<ProtoRealMoneyItem>(kUnlimitedLives).real_shop_id);
    ASSERT_NE(unlimited, nullptr);
    stocks().economicsReward(unlimited->reward[0]);
    EXPECT_GT(GameHelpers::getUnlimLifeCounter(), 0u);
}

}  // namespace
}  // namespace game
