/*
 * Checks which calls the analytics, attribution and device code makes on its host. A FakeHost
 * created at the start of a test records each call as a line of text, and the test compares the
 * lines in order.
 */
#include "services/analytics.h"

#include <gmock/gmock.h>

#include "resources/config_manager.h"
#include "services/device.h"
#include "support/host/fake_host.h"

namespace game {
namespace {

TEST(Analytics, AnEventReachesBothServices) {
    support::FakeHost host;
    Analytics::logFlurryEvent("get gold", "5", "me");
    // One logged event goes to both services, and the second is also told to send its hits at
    // once.
    EXPECT_THAT(host.calls(),
                testing::ElementsAre("logFlurryEvent(get gold, 5, me)", "analytics.logEvent(get gold, 5, me, 0)",
                                     "analytics.dispatchHits()"));
}

TEST(Analytics, NamesTheConfigurationsThatItKnows) {
    for (const std::string name : {"resource/gold", "chapters/chapter011", "chapters/stages/chapter011/level_20",
                                   "ctokens/token_reward_ch1", "chip/yellow", "chapters/stages/tests/level_04"}) {
        // The id is made with a leading "@", and the name comes back without it.
        EXPECT_EQ(Analytics::id2str(configId("@" + name)), name);
    }
    EXPECT_EQ(Analytics::id2str(configId("@chapters/chapter012")), "");
}

TEST(Analytics, AttributionStartsInProductionAndTracksRevenueWithItsOwnTokens) {
    support::FakeHost host;
    AdjustHandler::init();
    AdjustHandler::trackRevenue(0.99f, "USD");
    AdjustHandler::onPause();
    AdjustHandler::onResume();
    // The list is exact and ordered, so an extra or swapped attribution call fails too. The price
    // is printed with six decimals.
    EXPECT_THAT(host.calls("attribution."), testing::ElementsAre("attribution.start(pq8rz2nkh7td, true)",
                                                                 "attribution.trackRevenue(wd9jmx, 0.990000, USD)",
                                                                 "attribution.onPause()", "attribution.onResume()"));
}

TEST(Device, WithoutAJavaSideEveryAnswerIsEmpty) {
    EXPECT_FALSE(os_is_connected());
    EXPECT_EQ(os_get_version(), "");
}

}  // namespace
}  // namespace game
