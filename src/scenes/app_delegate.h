// The game as an application: what it does at launch, on going to the background and on coming back. Whoever runs it
// keeps a Host alive meanwhile.
#pragma once

#include "engine/app/application.h"
#include "scenes/loading/load_scene.h"

namespace game {

class AppDelegate : public engine::Application {
public:
    /// `firstScene` follows the loading scene; without one, the main menu does.
    explicit AppDelegate(LoadScene::SceneMaker firstScene = nullptr) : _firstScene(std::move(firstScene)) {}
    ~AppDelegate() override;

    /// What the game draws with: a colour buffer with alpha, depth, and a stencil for masks.
    static constexpr engine::GlAttributes kGlAttributes{
        .red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};

    engine::GlAttributes glContextAttributes() const override { return kGlAttributes; }
    /// Opens a window unless the director has a view. False if that fails.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    LoadScene::SceneMaker _firstScene;
};

}  // namespace game
