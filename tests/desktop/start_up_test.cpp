// Whatever is wrong with the outside world, the game reaches its menu; and it can be left at any moment on the way.
#include "meta/save/save_files.h"
#include "runtime/files.h"
#include "scenes/menu/main_menu_scene.h"
#include "support/desktop/whole_game.h"

namespace {

using namespace game;
using support::MetaGame;

// These tests spoil something about the outside world or interrupt the game, and the start-up ones
// share expectPlayableMenu(), which waits for the menu before it looks at anything.
class StartUp : public testing::Test, public support::WholeGame {
protected:
    void expectPlayableMenu() {
        awaitScene<MainMenuScene>();
        EXPECT_TRUE(isShown("lvl1/current"));
        EXPECT_GT(MetaGame::held(kLife), 0u);
    }
};

TEST_F(StartUp, Offline) {
    launch({{Request::CloudLoad, {Outcome::Fail}}, {Request::RemoteConfig, {Outcome::Fail}}});
    host().setOnline(false);
    expectPlayableMenu();
}

TEST_F(StartUp, WithoutASignInAfterThirtySeconds) {
    launch({{Request::SignIn, {Outcome::Silence}}});
    run(30);
    // Half a minute without an answer still leaves the game loading, so the menu below is reached
    // by waiting on, not by a sign-in.
    EXPECT_NE(scene<LoadScene>(), nullptr);
    expectPlayableMenu();
}

TEST_F(StartUp, WithABrokenRemoteDocumentAndACorruptSave) {
    runtime::writeFile(folder() + "remote.json", "[1, {\"");
    runtime::writeFile(folder() + "data.mp", "not a save game");
    launch();
    expectPlayableMenu();
}

TEST_F(StartUp, WhenNothingCanBeWritten) {
    // The hook reports a fault for every write step and path, so the missing save at the end shows
    // that it really took hold.
    runtime::setWriteFault([](runtime::WriteStep, const std::string&) { return true; });
    launch();
    expectPlayableMenu();
    EXPECT_FALSE(Game::saveFileExists());
}

TEST_F(StartUp, EveryMoveToTheBackgroundSaves) {
    launchToMap();
    for (int visit = 0; visit < 2; ++visit) {
        // With the file deleted on each round, its presence after pause() can only come from that
        // pause; the second round shows that resuming leaves saving in order.
        runtime::removeFile(localSavePath());
        loop().pause();
        EXPECT_TRUE(Game::saveFileExists());
        loop().resume();
        EXPECT_TRUE(engine::Director::getInstance().isAnimating());
    }
}

TEST_F(StartUp, QuittingAtAnyFrameOfTheLoadingHarmsNoSave) {
    launchToMap();
    MetaGame::hold(kGold, 4321);
    bool reachedTheFade = false;
    // Each pass launches anew and steps one frame further than the last, until a launch is
    // interrupted in mid scene change; the limit of 40 ends a search that never gets there.
    for (int frames = 0; !reachedTheFade; ++frames) {
        ASSERT_LT(frames, 40);
        launch();
        // The jobs that the last frame starts are still running when the game ends.
        for (int frame = 0; frame < frames; ++frame) step();
        reachedTheFade = frames > 0 && engine::Director::getInstance().isChangingScene();
    }
    restart();
    EXPECT_EQ(MetaGame::held(kGold), 4321u);
}

}  // namespace
