/*
 * Native calls enter from another thread with a user id or a JSON array, the main thread is
 * drained, and FirebaseHelper is then asked what it holds. The array is read by position, so the
 * samples differ mainly in length and in which element is unreadable. A fetch only asks the host
 * for a document; the values and the callback come with the next arrival. Readiness is separate
 * and needs a user id as well as a document.
 */
#include <gmock/gmock.h>

#include "services/firebase_helper.h"
#include "services/native_entry_points.h"
#include "support/host/fake_host.h"
#include "support/resources/configs.h"
#include "support/runtime/log_capture.h"

namespace game {
namespace {

using testing::ElementsAre;

struct RemoteValuesTest : testing::Test {
    // None of the documents below carries 600, so reading it back shows that nothing was installed
    // over the config.
    RemoteValuesTest() { support::addConfig<ConfFirebase>("@config/firebase_default").regeneration_life_timeout = 600; }

    // Enters on a thread other than the test's, as the platform would, then runs what that left
    // for the main thread, so the checks after it see the result.
    static void arrive(const std::string& json) {
        support::onAnotherThread([&] { native::setJsonConfig(json); });
        support::drainMainThread();
    }

    support::LogCapture log;
    support::FakeHost host;
};

TEST_F(RemoteValuesTest, AFetchCompletesOnceAndALaterDocumentIsOnlyInstalled) {
    std::vector<uint32_t> seen;
    FirebaseHelper::fetchRemoteConfigValues([&] { seen.push_back(FirebaseHelper::getLifeRestoreTime()); });
    EXPECT_THAT(host.calls(), ElementsAre("fetchRemoteConfig()"));

    arrive(R"([0,"",1,[11,12],2,4,0,90,[],[]])");
    EXPECT_THAT(FirebaseHelper::getSkippableLevelIds(), ElementsAre(11, 12));
    EXPECT_EQ(FirebaseHelper::getVideoTimeoutLimit().id, LimitKind::MovesVideo4);

    // The sixth element picks the limit: 4 gave MovesVideo4 and 5 gives MovesVideo2. The callback
    // does not run again, so seen keeps the single 90, which also shows that values are installed
    // before the callback reads them.
    arrive(R"([0,"",1,[],2,5,0,30,[],[]])");
    EXPECT_THAT(seen, ElementsAre(90));
    EXPECT_EQ(FirebaseHelper::getLifeRestoreTime(), 30u);
    EXPECT_EQ(FirebaseHelper::getVideoTimeoutLimit().id, LimitKind::MovesVideo2);
}

TEST_F(RemoteValuesTest, IsReadyFromBothArrivalsUntilTheEventsAreHandled) {
    const auto userId = [] {
        support::onAnotherThread([] { native::setUserId("me"); });
        support::drainMainThread();
    };
    userId();
    userId();
    EXPECT_EQ(FirebaseHelper::getUserId(), "me");
    EXPECT_FALSE(FirebaseHelper::isReady());
    arrive("");
    EXPECT_TRUE(FirebaseHelper::isReady());
    FirebaseHelper::setEventsProcessed();
    EXPECT_FALSE(FirebaseHelper::isReady());

    // Handling the events used up both arrivals. Two documents do not stand in for the missing
    // user id.
    arrive("");
    arrive("");
    EXPECT_FALSE(FirebaseHelper::isReady());
    userId();
    EXPECT_TRUE(FirebaseHelper::isReady());
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(RemoteValuesTest, ADocumentWithNoReadableFieldLeavesTheValuesAndStillCompletesTheFetch) {
    // The last sample has eleven elements, one more than a full document, so even its readable 9
    // is not installed.
    for (const char* json : {"not json", "[]", R"({"version":1})", R"(["x"])", R"([0,"",1,[],0,0,0,9,[],[],0])"}) {
        bool done = false;
        FirebaseHelper::fetchRemoteConfigValues([&] { done = true; });
        arrive(json);
        EXPECT_TRUE(done) << json;
        EXPECT_EQ(FirebaseHelper::getLifeRestoreTime(), 600u) << json;
    }
}

TEST_F(RemoteValuesTest, AShortDocumentInstallsWhatItHolds) {
    arrive(R"([0,"",1,[11]])");
    EXPECT_THAT(FirebaseHelper::getSkippableLevelIds(), ElementsAre(11));
    // Elements that are absent become 0 instead of keeping the config's 600.
    EXPECT_EQ(FirebaseHelper::getLifeRestoreTime(), 0u);
}

TEST_F(RemoteValuesTest, OnlyTheEventsBeforeABrokenOneAreKept) {
    const std::string whole = R"(["whole","ALL",1,[[]],[1,1,7,5,0,[],[]]])";
    for (const char* broken : {R"(["b","ALL",6,[[]],[1,1,7,5,0,[],[]]])", R"(["b","ALL",1,[[]],[1,1,7]])", "[]", "4"}) {
        // A whole event follows the broken one and is dropped with it, while the 90 before the
        // event list still counts.
        arrive(R"([0,"x",1,[3],0,0,0,90,[[1,2,0.5,"sale"]],[)" + whole + "," + broken + "," + whole + "]]");
        EXPECT_THAT(FirebaseHelper::getEvents(), ElementsAre(testing::Field(&ConfFirebaseEvent::uuid, "whole")))
            << broken;
        EXPECT_EQ(FirebaseHelper::getLifeRestoreTime(), 90u);
    }
}

}  // namespace
}  // namespace game
