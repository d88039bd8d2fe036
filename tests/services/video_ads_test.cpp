/*
 * Each test sets which network has a video cached, asks VideoAdsMediator for a rewarded one, and
 * reads the choice from the last call that reached the fake host. Reports from the networks then
 * arrive on another thread, and seen collects the callbacks in the order they run.
 */
#include "services/video_ads.h"

#include <gmock/gmock.h>

#include "records/economy/remote_config.h"
#include "services/native_entry_points.h"
#include "support/host/fake_host.h"
#include "support/resources/configs.h"
#include "support/runtime/log_capture.h"

namespace game {
namespace {

struct VideoAds : testing::Test {
    // The body runs after the members are built, so the host and the config are in place before
    // init().
    VideoAds() { VideoAdsMediator::init(); }

    void show() {
        // Leaves only this showing's calls in the list, so that its last entry tells which video
        // was started.
        host.forgetCalls();
        VideoAdsMediator::showRewarded([this] { seen += "reward "; }, [this] { seen += "start "; });
    }

    support::LogCapture log;
    support::FakeHost host;
    ConfFirebase& remote = support::addConfig<ConfFirebase>("@config/firebase_default");
    std::string seen;
};

TEST_F(VideoAds, TheRemoteSourceDecidesOnlyWhenBothNetworksAreReady) {
    const struct {
        bool unity, vungle;
        uint32_t source;
        const char* lastCall;
    } cases[] = {{true, true, 2, "showRewardedVdeo()"},
                 {true, true, 1, "video.show(turns5)"},
                 {true, false, 0, "showRewardedVdeo()"},
                 {false, true, 2, "video.show(turns5)"},
                 {false, false, 2, "isUnityCached()"}};
    for (const auto& given : cases) {
        host.answers["isUnityCached"] = given.unity;
        host.video.cached = given.vungle;
        remote.insentivized_ad_source = given.source;
        show();
        EXPECT_EQ(host.calls().back(), given.lastCall);
        EXPECT_EQ(VideoAdsMediator::isCached(), given.unity || given.vungle);
    }
}

TEST_F(VideoAds, ARepeatedReportPaysOnceAndOnTheMainThread) {
    // Both networks report, whichever is showing: four starts and four rewards must come down to
    // one of each.
    const auto everyReportTwice = [&] {
        for (int i = 0; i < 2; ++i) {
            native::startUnityVideo();
            host.video.getListener()->onVungleStarted();
            native::giveUnityReward();
            host.video.getListener()->onVungleAdReward("turns5");
        }
    };
    for (const bool unity : {true, false}) {
        seen.clear();
        host.answers["isUnityCached"] = unity;
        host.video.cached = !unity;
        show();
        support::onAnotherThread(everyReportTwice);
        // The reports only leave work behind. The callbacks wait until the main thread is drained.
        EXPECT_EQ(seen, "");
        support::drainMainThread();
        EXPECT_EQ(seen, "start reward ");
    }
}

}  // namespace
}  // namespace game
