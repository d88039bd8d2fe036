/*
 * Follows a share through login, permission and the share itself by playing the Facebook kit's
 * side through its listener. The share callback collects results, and an answer from another
 * thread reaches it only once the main thread is drained.
 */
#include "services/facebook_helper.h"

#include <gmock/gmock.h>

#include "support/host/fake_host.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Facebook : testing::Test {
    Facebook() { FacebookHelper::init(); }

    FacebookListener& kit() { return *host.facebook.getListener(); }
    void share(bool loginFirst) {
        FacebookHelper::share(
            {.title = "Won", .text = "Level 3"}, [this](FBError result) { results.push_back(result); }, loginFirst);
    }

    support::FakeHost host;
    std::vector<FBError> results;
};

TEST_F(Facebook, SharingLogsInFirstAndRepeatedAnswersChangeNothing) {
    share(true);
    host.facebook.loggedIn = true;
    // The first round takes the share from login to permission to sharing, even though the
    // permission is refused. The second round repeats both answers and must add no calls.
    for (int i = 0; i < 2; ++i) {
        kit().onLogin(true, "");
        kit().onPermission(false, "");
    }
    EXPECT_THAT(results, IsEmpty());
    EXPECT_THAT(host.calls("facebook."),
                ElementsAre("facebook.init()", "facebook.login()", "facebook.requestPermission(publish_actions)",
                            "facebook.share(Won, Level 3)"));

    support::onAnotherThread([&] {
        kit().onSharedSuccess("");
        kit().onSharedSuccess("");
    });
    EXPECT_THAT(results, IsEmpty());
    support::drainMainThread();
    EXPECT_THAT(results, ElementsAre(FBError::Ok));
}

TEST_F(Facebook, AShareTellsWhyItDidNotHappen) {
    share(false);
    host.facebook.loggedIn = true;
    share(false);
    kit().onSharedCancel();
    share(false);
    kit().onSharedFailed("");
    host.answers["isConnected"] = false;
    share(true);
    // In order: not logged in and not told to log in, cancelled by the user, failed in the kit,
    // and no connection.
    EXPECT_THAT(results, ElementsAre(FBError::Failed, FBError::Cancelled, FBError::Failed, FBError::NoConnection));
}

TEST_F(Facebook, AFailedLoginEndsTheShareWithoutAWord) {
    share(true);
    kit().onLogin(false, "");
    // After a failed login the callback is not called at all, so a caller cannot count on getting
    // a result.
    EXPECT_THAT(results, IsEmpty());
    EXPECT_THAT(host.calls("facebook.share"), IsEmpty());
}

}  // namespace
}  // namespace game
