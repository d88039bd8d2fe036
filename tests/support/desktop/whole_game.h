// The real application in this process: the packed content, the desktop's stand-ins, a data folder of its own, and a
// clock that moves with the frames.
//
//     support::WholeGame game;
//     game.launchToMap();
//     game.enterLevel(1);
//     game.quit();
#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <memory>
#include <optional>

#include "desktop/desktop_app.h"
#include "engine/app/main_loop.h"
#include "support/runtime/log_capture.h"
#include "support/runtime/require.h"
#include "support/runtime/temp_folder.h"
#include "support/windows/window_test.h"

namespace support {

/// A step that cannot be taken throws, which fails the test with the reason.
class WholeGame : public FrameDriver {
public:
    /// Nothing runs until `launch`. Pictures are decoded only with `draws`, or while snapshots are wanted.
    explicit WholeGame(Screen screen = {}, bool draws = false);
    ~WholeGame() override;

    // Starting and ending

    /// Runs the launch handler, and no frame yet. `firstScene` takes the place of the main menu.
    void launch(game::Scripts scripts = {}, game::LoadScene::SceneMaker firstScene = nullptr);
    /// Launches and waits for the menu, with whatever it opens over the map.
    void launchToMenu(game::Scripts scripts = {});
    /// The same, and then takes the daily gift if one is offered.
    void launchToMap(game::Scripts scripts = {});
    /// Ends as closing the window does, which saves. Every singleton is reset; the folder and the clock stay.
    void quit();
    void restart();
    /// False before the launch, after `quit`, and once the game has ended itself.
    bool isRunning() const { return _loop && !_loop->hasEnded(); }

    /// The data, configuration and state folder, with its closing slash.
    std::string folder() const;
    // These three need a running game.
    game::LocalHost& host() { return _app->getHost(); }
    /// To pause and resume.
    engine::MainLoop& loop() { return *_loop; }
    /// For fingers and keys. Its own frames leave the wall clock where it is.
    Stage& stage() { return *_stage; }

    // Time

    /// One frame, after the background jobs have ended.
    void step(float seconds = kFrame) override;
    /// Long enough for any window to come or go.
    void settle() { run(1); }
    /// Moves the wall clock on without frames, whether or not the game runs.
    void wait(std::chrono::milliseconds time);

    // Scenes and windows

    /// Null unless a scene of this class runs and has faded in.
    template <class T>
    T* scene() const {
        return dynamic_cast<T*>(runningLayer());
    }
    template <class T>
    T& awaitScene() {
        require(runUntil([this] { return scene<T>() != nullptr; }), "The scene never came");
        return *scene<T>();
    }
    /// The link ids of the scene's windows in drawing order, without currency bars.
    std::vector<std::string> openWindows() const;
    /// Runs until that window shows, and then settles.
    void awaitWindow(const std::string& linkid, float limit = 60);
    /// The window that is drawn over all others, currency bars aside; null if none shows.
    game::WindowCore* topWindow() const;
    /// Taps what leads out of that window at no cost, and settles.
    void dismissWindow();

    // Nodes. A path is names joined by "/", each at any depth beneath the one before. Of several matches, the topmost
    // that shows on the screen is meant.

    engine::Node& node(std::string_view path) const;
    bool isShown(std::string_view path) const;
    std::string text(std::string_view path) const;
    /// Touches the middle of a node that shows, and lets a frame pass.
    void tap(std::string_view path);
    void tap(const engine::Node& target);
    void pressBack();
    /// Taps a slot of the map's page, from 1 to 20, and waits for the level's scene.
    void enterLevel(int slot);

    // Looks

    /// Both need `draws`.
    engine::Image draw();
    void savePng(const std::string& path);
    /// As those of WindowScene.
    void snapshot(const std::string& name);
    void expectPresentable(const std::string& name);

    LogCapture log;

private:
    std::vector<game::WindowCore*> windows() const;
    engine::Node* runningLayer() const;
    engine::Node* find(std::string_view path) const;

    Screen _screen;
    bool _draws;
    TempFolder _folder;
    std::chrono::milliseconds _now = std::chrono::seconds(kStartTime);
    std::chrono::duration<double> _frameTime{};  ///< What has passed and is less than the clock can show.
    std::unique_ptr<Offscreen> _offscreen;
    std::optional<Stage> _stage;
    std::optional<engine::MainLoop> _loop;
    game::DesktopApp* _app = nullptr;
};

}  // namespace support
