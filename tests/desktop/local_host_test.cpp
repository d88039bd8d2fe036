/*
 * Runs the game's state and services against a host that keeps its files in a temporary folder.
 * The fixture's launch() drops the old run without saving and starts a new one on the same folder,
 * so what is still there afterwards must have come from the files. Scripts make the host answer
 * late, twice, with a failure or from another thread; play() then moves the time and lets the
 * answers through. The last two tests need no fixture and cover the event log and the choice of
 * folders.
 */
#include "desktop/local_host.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "meta/game.h"
#include "meta/purchase_results.h"
#include "meta/save/save_bytes.h"
#include "records/base/proto_stock.h"
#include "records/economy/billing.h"
#include "runtime/files.h"
#include "runtime/main_thread.h"
#include "runtime/scheduler.h"
#include "services/facebook_helper.h"
#include "services/firebase_helper.h"
#include "services/video_ads.h"
#include "support/host/fake_host.h"
#include "support/meta/saved_states.h"
#include "support/resources/configs.h"
#include "support/runtime/log_capture.h"
#include "support/runtime/temp_folder.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr ConfigId kCoins = configId("@resource/coins");

// The game's state and services on the stand-ins, without a screen.
struct OnTheDesktop : testing::Test {
    OnTheDesktop() { launch(); }

    /// Ends the run as a crash would, without a save, and starts the next.
    void launch(const Scripts& scripts = {}) {
        // The configs go in again after each reset and before the game loads. Billing starts last,
        // when the state can receive coins: a purchase left open by the run before is delivered
        // here.
        host.reset();
        runtime::resetAll();
        addConfigs();
        host.emplace(Folders::under(folder.path()), SignInEntryPoints{.onGoogleLogin = [this] { ++signIns; }}, scripts);
        FacebookHelper::init();
        VideoAdsMediator::init();
        Game::getInstance().loadAsync(nullptr);
        FirebaseHelper::fetchRemoteConfigValues(nullptr);
        playUntil([] { return Game::getInstance().isLoaded() && FirebaseHelper::isReady(); });
        billing_init();
        play(0);
    }

    static void addConfigs() {
        support::addConfig<ProtoStock>("@resource/coins");
        support::addConfig<ConfLimits>("@config/limits");
        support::addConfig<ConfFirebase>("@config/firebase_default").regeneration_life_timeout = 600;
        auto& items = support::addConfig<ConfBilling>("@config/billing").groups.emplace_back().items;
        for (const uint32_t amount : {10u, 1u}) {
            ConfBillingItem& item = items.emplace_back();
            item.id = "coins_" + std::to_string(amount);
            item.price = static_cast<float>(amount);
            item.reward = {{kCoins, amount}};
        }
    }

    static void play(float seconds) {
        runtime::Scheduler::getInstance().update(seconds);
        support::drainMainThread();
    }

    static void playUntil(const std::function<bool()>& reached) {
        // Each round waits up to 10 ms of real time and then moves the game by a second, so a
        // condition that never comes true fails after about ten seconds. The assertion leaves only
        // this function; the caller goes on.
        for (int frame = 0; frame < 1000 && !reached(); ++frame) {
            runtime::waitForMainThreadTask(std::chrono::milliseconds(10));
            play(1);
        }
        ASSERT_TRUE(reached());
    }

    static void buy(const char* sku) { billing_purchase(sku, &billing_handler_proc); }
    static uint32_t coins() { return Game::getInstance().getStocks().get_amount(StockAmount{kCoins, 0}); }
    std::string file(const char* name) const { return runtime::readFile(folder.path(name)).value_or(""); }

    support::LogCapture log;
    support::TempFolder folder;
    int signIns = 0;
    // Declared last and so destroyed first, while the folder and the counter that its sign-in
    // callback uses still exist.
    std::optional<LocalHost> host;
};

TEST_F(OnTheDesktop, AFirstRunIsAnsweredWithoutAnError) {
    EXPECT_EQ(signIns, 1);
    EXPECT_EQ(FirebaseHelper::getLifeRestoreTime(), 600u);
    EXPECT_EQ(billing_get_local_price("coins_1").str(), "$1.00");
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(OnTheDesktop, TheNextRunHasTheSameUserAndReadsTheRemoteFile) {
    const std::string user = FirebaseHelper::getUserId();
    // The 90 in it has to replace the 600 of addConfigs().
    folder.write("remote.json", R"([0,"",1,[],0,0,0,90,[],[]])");
    launch();
    EXPECT_THAT(user, testing::Not(IsEmpty()));
    EXPECT_EQ(FirebaseHelper::getUserId(), user);
    EXPECT_EQ(FirebaseHelper::getLifeRestoreTime(), 90u);
}

TEST_F(OnTheDesktop, TheCloudTakesNoBytesBeforeTheLoad) {
    const std::string starless = toSaveBytes(support::savedState(0, 7));
    folder.write("cloud.mp", starless);
    // launch() would load the game, so its first steps are repeated here without the load.
    host.reset();
    runtime::resetAll();
    addConfigs();
    host.emplace(Folders::under(folder.path()));
    Game::getInstance().saveAsync(nullptr);
    EXPECT_EQ(file("cloud.mp"), starless);
}

TEST_F(OnTheDesktop, TheCloudNeverTakesALighterStateAndRestoresALostSave) {
    const std::string ahead = toSaveBytes(support::savedState(5, 7));
    folder.write("cloud.mp", ahead);
    Game::getInstance().saveAsync(nullptr);
    EXPECT_EQ(file("cloud.mp"), ahead);

    // The cloud still holds the 7 crystals, and the new run takes them over. The 8 saved later
    // must survive another start.
    launch();
    EXPECT_EQ(Game::getInstance().getCurrentCrystal(), 7u);
    Game::getInstance().setCurrentCrystal(8);
    Game::getInstance().saveAsync(nullptr);
    launch();
    EXPECT_EQ(Game::getInstance().getCurrentCrystal(), 8u);
}

TEST_F(OnTheDesktop, OverlappingAndRepeatedPurchasesDeliverWhatWasPaidFor) {
    // Each purchase is answered twice, so six answers arrive for three purchases. They may add
    // only 10 + 1 + 1 = 12 coins, not 24, and the next start must add nothing.
    host->script(Request::Purchase) = {.delaySeconds = 2, .times = 2};
    buy("coins_10");
    buy("coins_1");
    buy("coins_1");
    play(2);
    EXPECT_EQ(coins(), 12u);
    launch();
    EXPECT_EQ(coins(), 12u);
}

TEST_F(OnTheDesktop, APurchaseThatFailsOrIsCancelledDeliversNothing) {
    buy("not_for_sale");
    for (const Outcome outcome : {Outcome::Fail, Outcome::Cancel}) {
        // The outcome is fixed when the purchase is made: both answers arrive in the later
        // play(0), yet the log must show a failure and a cancel.
        host->script(Request::Purchase) = {outcome};
        buy("coins_10");
    }
    play(0);
    EXPECT_THAT(file("events.log"),
                testing::AllOf(HasSubstr("billing_failure\tcoins_10"), HasSubstr("billing_cancel")));
    launch();
    EXPECT_EQ(coins(), 0u);
}

TEST_F(OnTheDesktop, APurchaseThatTheStoreCannotRecordIsDeclinedAndDeliversNothing) {
    // As on a full disk, where the store's list of purchases cannot be written.
    runtime::setWriteFault([](runtime::WriteStep, const std::string& path) { return path.ends_with("purchases.txt"); });
    buy("coins_10");
    play(0);
    EXPECT_EQ(coins(), 0u);
    EXPECT_THAT(file("events.log"), HasSubstr("billing_failure\tcoins_10"));
    launch();
    EXPECT_EQ(coins(), 0u);
}

TEST_F(OnTheDesktop, APurchaseCutOffBeforeItsAnswerIsDeliveredAtTheNextStartOnly) {
    // No play() follows, so the answer is never handled in this run. The script goes in through
    // launch(), because the restore happens inside it.
    buy("coins_10");
    launch({{Request::Restore, {.times = 2}}});
    EXPECT_EQ(coins(), 10u);
    launch();
    EXPECT_EQ(coins(), 10u);
}

TEST_F(OnTheDesktop, APurchaseWhoseSaveFailsIsDeliveredOnceWhetherOrNotALaterSaveSucceeds) {
    for (const bool savedLater : {false, true}) {
        const uint32_t before = coins();
        // The coins arrive but their save fails. If a later save succeeds, the next start finds
        // them there; if not, the store has to deliver them again. Either way a round adds 10: 0,
        // 10, 20.
        runtime::setWriteFault([](runtime::WriteStep, const std::string& path) { return path.ends_with("data.mp"); });
        buy("coins_10");
        play(0);
        runtime::setWriteFault(nullptr);
        if (savedLater) Game::getInstance().save();
        launch();
        EXPECT_EQ(coins(), before + 10) << savedLater;
    }
}

TEST_F(OnTheDesktop, AVideoIsRewardedAfterAMomentUnlessItIsClosed) {
    std::string seen;
    for (const Outcome outcome : {Outcome::Succeed, Outcome::Cancel}) {
        host->script(Request::Video) = {outcome};
        VideoAdsMediator::showRewarded([&] { seen += "reward "; }, [&] { seen += "start "; });
        // A tenth of a second is enough for the start but not for the reward, which comes within
        // the next 5 seconds.
        play(0.1f);
        seen += "... ";
        play(5);
    }
    EXPECT_EQ(seen, "start ... reward start ... ");
}

// Meant for the thread sanitizer as much as for its expectations.
TEST_F(OnTheDesktop, EveryAnswerMayComeTwiceAndFromOtherThreads) {
    Scripts scripts;
    for (const Request request : {Request::CloudLoad, Request::RemoteConfig, Request::Purchase, Request::Restore,
                                  Request::Video, Request::Login, Request::Share}) {
        scripts[request] = {.times = 2, .fromAnotherThread = true};
    }
    // Left without an answer, so that the scripted restore has 10 coins to deliver; the later
    // coins_1 makes them 11.
    buy("coins_10");
    launch(scripts);

    int rewards = 0;
    // Counts only calls on the main thread, so an answer handed over on another thread leaves the
    // count short of 3.
    const auto reward = [&] { rewards += runtime::isMainThread(); };
    buy("coins_1");
    VungleHelper::showRewarded(reward, nullptr);
    UnityAdsHelper::showRewarded(reward, nullptr);
    FacebookHelper::share(
        {.text = "Level 3"}, [&](FBError) { reward(); }, true);
    playUntil([&] { return coins() >= 11 && rewards >= 3; });
    // The wait above ends as soon as the counts suffice. Ending the host and draining the queue
    // lets a surplus answer show up before the exact comparison.
    host.reset();
    play(0);

    EXPECT_EQ(coins(), 11u);
    EXPECT_EQ(rewards, 3);
    EXPECT_THAT(file("events.log"), HasSubstr("share\t\tLevel 3"));
}

TEST(EventLogTest, StaysUnderItsCapAndKeepsWholeLinesWithTheNewestLast) {
    support::TempFolder folder;
    const EventLog events(folder.path("events.log"));
    for (int i = 1; i <= 600; ++i) {
        events.append({std::string(1000, 'x'), "two\nlines", std::to_string(i)});
        ASSERT_LE(std::filesystem::file_size(folder.path("events.log")), EventLog::kMaxBytes);
    }
    const std::string text = *runtime::readFile(folder.path("events.log"));
    // The whole first line must match, so one that lost its front when the log was shortened would
    // fail. The line break within a field has become a space, which keeps an event on one line.
    EXPECT_THAT(text.substr(0, text.find('\n')), testing::MatchesRegex("[0-9]+\tx+\ttwo lines\t[0-9]+"));
    EXPECT_TRUE(text.ends_with("\t600\n"));
}

// An absolute path is taken as it is; for a relative one, or one that is not set, the default
// below HOME is used.
TEST(FoldersTest, FollowXdg) {
    const auto printFolders = [] {
        ::setenv("HOME", "/home/me", 1);
        ::setenv("XDG_DATA_HOME", "/data", 1);
        ::setenv("XDG_CONFIG_HOME", "relative", 1);
        ::unsetenv("XDG_STATE_HOME");
        const Folders folders = Folders::ofUser();
        std::cerr << folders.data << ' ' << folders.config << ' ' << folders.state;
        std::_Exit(0);
    };
    // In a process of its own, whose environment it may change.
    EXPECT_EXIT(printFolders(), testing::ExitedWithCode(0),
                "/data/voskarin/ /home/me/.config/voskarin/ /home/me/.local/state/voskarin/");
}

}  // namespace
}  // namespace game
