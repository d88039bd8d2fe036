// The app delegate and the loading scene, with a host that answers only when the test does.
#include <gmock/gmock.h>

#include "display/assets/asset_manager.h"
#include "display/nodes/entity_node.h"
#include "engine/app/main_loop.h"
#include "engine/text/label.h"
#include "host/settings.h"
#include "meta/game.h"
#include "meta/native_entry_points.h"
#include "meta/navigator.h"
#include "records/economy/chapters.h"
#include "resources/localization.h"
#include "runtime/files.h"
#include "runtime/task_pool.h"
#include "scenes/app_delegate.h"
#include "scenes/loading/sign_in.h"
#include "support/engine/stage.h"
#include "support/host/fake_host.h"
#include "support/runtime/log_capture.h"
#include "support/runtime/temp_folder.h"

namespace {

using namespace game;
using testing::ElementsAre;
using testing::StartsWith;

// Runs the real AppDelegate and its loading scene against a fake host. Nothing answers by itself:
// the tests call the native functions as the host would, and step() moves the loading on by a
// frame. The loop is the last member, so it is built after, and destroyed before, the folder, host
// and stage it works with.
class Launch : public testing::Test {
protected:
    Launch() {
        // The directory has to be known before start(), so that the game's files land in the
        // temporary folder.
        runtime::setWritableDirectory(folder.path());
        loop.start();
    }

    void step(float seconds = support::Stage::kFrame) {
        // Letting the workers finish first makes the count of frames independent of their speed;
        // what they completed is ready for this frame.
        runtime::TaskPool::getInstance().waitUntilIdle();
        loop.step(seconds);
    }

    // Holds while the loading scene is up. After the change to the menu the cast would throw, so
    // tests stop asking by then.
    LoadScene& scene() { return dynamic_cast<LoadScene&>(*stage.scene().getChildren().front()); }

    // The status label is the scene's last child. It stays hidden from players but still carries
    // the name of the current task, which is what the tests go by.
    std::string taskName() {
        const auto& status = dynamic_cast<engine::Label&>(*scene().getChildren().back());
        EXPECT_FALSE(status.isVisible());
        return status.getString();
    }

    /// What the splash's loading line says; empty before the splash is built.
    std::string loadingText() {
        for (engine::Node* child : scene().getChildren()) {
            auto* splash = dynamic_cast<EntityNode*>(child);
            // A null from the name search passes through the cast as null, so a child without the
            // line is skipped.
            if (auto* text = splash ? dynamic_cast<engine::Label*>(splash->findChildByName("txt_loading")) : nullptr) {
                return text->getString();
            }
        }
        return "";
    }

    /// The names that the status label shows on the way, without their counts.
    std::vector<std::string> runUntilTask(const std::string& last) {
        std::vector<std::string> names;
        // The limit of 1000 frames ends the run if the task does not come up; the caller's
        // comparison of the names then fails.
        for (int frame = 0; frame < 1000 && (names.empty() || names.back() != last); ++frame) {
            step();
            // A label such as "x (3)" is cut to "x". Without " (" the search gives npos, and the
            // whole name is kept. Equal names in a row are noted once.
            const std::string name = taskName().substr(0, taskName().find(" ("));
            if (names.empty() || names.back() != name) names.push_back(name);
        }
        return names;
    }

    support::LogCapture log;
    support::TempFolder folder;
    support::FakeHost host;
    support::Stage stage{1200};
    engine::MainLoop loop{std::make_unique<AppDelegate>()};
};

TEST_F(Launch, StartsTheServicesInOrderAndKeepsTheView) {
    EXPECT_THAT(host.calls(),
                ElementsAre(StartsWith(std::string("kit.init(") + settings::kKitApplicationKey), "analytics.init()",
                            "analytics.startSession()", "facebook.init()", "video.init()",
                            "analytics.logScreen(Loading Scene)", "analytics.dispatchHits()"));
    // The stage is 1200 high, and the visible area keeps that height with a width of 640.
    EXPECT_EQ(engine::Director::getInstance().getVisibleSize().width, 640);
    EXPECT_EQ(engine::Director::getInstance().getVisibleSize().height, 1200);
}

TEST_F(Launch, RunsItsTasksInOrderAndThenLeavesForTheMenu) {
    // The answer arrives before the first frame and off the main thread; the login task must still
    // find it when its turn comes.
    support::onAnotherThread(native::onGoogleLogin);
    EXPECT_THAT(runUntilTask("Load save file"),
                ElementsAre("Base init", "Create preloader", "Load i18n", "wait for google games login", "Load configs",
                            "Load assets", "Load save file"));
    // An empty answer is still an answer and lets the task for the save finish.
    native::setStateData("");
    EXPECT_THAT(runUntilTask("Fetch remote values"), testing::IsSupersetOf({"Http Request", "Init stats"}));

    const float before = scene().getShownProgress();
    // A tenth of a second moves the bar by 0.05, that is at most half its length per second,
    // however far the tasks have come.
    step(0.1f);
    EXPECT_NEAR(scene().getShownProgress() - before, 0.05f, 1e-4) << "the bar is held to its top speed";
    // Even after 100 seconds the bar stays short of its end, because the remote values have not
    // been answered.
    step(100);
    EXPECT_LT(scene().getShownProgress(), 1);
    EXPECT_EQ(taskName(), "Fetch remote values");

    native::setJsonConfig("");
    // The window stack appears with the menu, so finding one means that the loading scene has been
    // left.
    ASSERT_TRUE(stage.runUntil([] { return Navigator::getInstance().findWindowStack() != nullptr; }));
    EXPECT_FALSE(Game::getInstance().isFirstRun());
    EXPECT_NE(Game::getInstance().getWorld().player.reg_time, 0u);
    EXPECT_EQ(AssetManager::getInstance().getAssetSymbol("hud/screensaver", "Screensaver_en"), nullptr);
}

TEST_F(Launch, TheLoadingLineChangesAfterTheTranslationsAtTheSaveAndAtTheEnd) {
    support::onAnotherThread(native::onGoogleLogin);
    std::vector<std::string> texts;
    bool saveGiven = false;
    bool valuesGiven = false;
    // The loop must stop as soon as the scene change begins, since scene() and taskName() rely on
    // the loading scene.
    for (int frame = 0; frame < 1000 && !(valuesGiven && engine::Director::getInstance().isChangingScene()); ++frame) {
        step();
        // Each answer comes once its task is waiting for it.
        if (!saveGiven && taskName().starts_with("Load save file")) {
            native::setStateData("");
            saveGiven = true;
        }
        if (!valuesGiven && taskName() == "Fetch remote values") {
            native::setJsonConfig("");
            valuesGiven = true;
        }
        if (const std::string text = loadingText(); !text.empty() && (texts.empty() || texts.back() != text)) {
            texts.push_back(text);
        }
    }
    // The expected texts are looked up after the run, so they go through the catalogue that the
    // loading itself brought in.
    EXPECT_THAT(texts, ElementsAre(_("Пожалуйста подождите"), _("Загрузка прогресса игры"), _("Завершение загрузки")));
}

TEST_F(Launch, StopsNamingTheLimitsWhenTheyAreMissing) {
    // This style starts the test program afresh for the child instead of only forking it, and a
    // fork would carry over no worker threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // The loading needs its workers.
    // The wrong config goes in after "Load configs" has passed. It sits under the id of the limits
    // but is of another type, which must count as missing and stop the game with that id in the
    // message.
    EXPECT_DEATH(
        {
            support::onAnotherThread(native::onGoogleLogin);
            runUntilTask("Load save file");
            ConfigMap wrongKind;
            wrongKind[configId("@config/limits")] = std::make_unique<ConfChapters>();
            ConfigManager::getInstance().endLoadFile(std::move(wrongKind));
            native::setStateData("");
            runUntilTask("Fetch remote values");
            native::setJsonConfig("");
            for (int frame = 0; frame < 10; ++frame) step();
        },
        "config '@config/limits'");
}

TEST_F(Launch, WaitsThirtySecondsForASignIn) {
    runUntilTask("wait for google games login");
    // No sign-in comes. One long frame and a short one bring the wait close to thirty seconds, and
    // the task must still be there.
    step(29.9f);
    step();
    EXPECT_EQ(taskName(), "wait for google games login");
    EXPECT_EQ(scene().getShownProgress(), 0);
    // This passes the thirty seconds; the step after it lets the next task put its name on the
    // label.
    step(0.1f);
    step();
    EXPECT_EQ(taskName(), "Load configs");
}

TEST_F(Launch, TheLaterSignInStepsCallBackInOrder) {
    // An answer that nobody has asked for must do no harm.
    native::onPrepareStateEnded();
    std::string order;
    // Drops the calls from the start of the game, so that the two requests below stand alone.
    host.forgetCalls();
    prepare_state([&] { order += "task "; }, [&] { order += "step "; });
    sync_amazon([&] { order += "sync"; });
    // Both requests go out at once, while their callbacks wait for the answers below.
    EXPECT_THAT(host.calls(), ElementsAre("prepareState()", "SyncAmazon()"));
    support::onAnotherThread(native::onPrepareStateEnded);
    support::onAnotherThread(native::onAmazonSyncEndedEnded);
    EXPECT_EQ(order, "task step sync");
}

}  // namespace
