/*
 * Checks what the KavrelScene template passes on to a scene built from it. Probe notes each
 * callback it hears, while the tests feed frames, touches, tilt and keys through the stage and the
 * shared Input. A scene is built with create(), handed to showScene(), and runs from the next
 * step.
 */
#include "scenes/kavrel_scene.h"

#include <gmock/gmock.h>

#include "engine/director.h"
#include "engine/input/input.h"
#include "support/engine/stage.h"
#include "support/runtime/log_capture.h"

namespace game {
namespace {

using engine::Input;

template <AccelerationState kAcceleration>
struct Probe : KavrelScene<Probe<kAcceleration>, kAcceleration> {
    // The flag becomes the answer of initScene(), so false makes a scene that cannot be built.
    explicit Probe(bool canRun = true) : ready(canRun) {}

    bool initScene() override { return ready; }
    void update(float) override { heard.emplace_back("frame"); }
    void onBackPress() override { heard.emplace_back("back"); }
    void onTouchesBegan(SceneCore::Touches) override { heard.emplace_back("began"); }
    void onTouchesMoved(SceneCore::Touches) override { heard.emplace_back("moved"); }
    void onTouchesEnded(SceneCore::Touches) override { heard.emplace_back("ended"); }
    void onTouchesCancelled(SceneCore::Touches) override { heard.emplace_back("cancelled"); }
    void onAcceleration(const engine::Acceleration&) override { heard.emplace_back("tilt"); }

    bool ready;
    std::vector<std::string> heard;
};

TEST(SceneTemplate, HandsTheSceneItsFramesAndInput) {
    support::Stage stage;
    auto* scene = Probe<AccelerationState::On>::create();
    showScene(scene, 0);
    // The step puts the scene in place and gives it its one frame; the input calls below add no
    // further "frame".
    stage.step();

    stage.press({10, 10});
    stage.moveTo({20, 20});
    stage.release({20, 20});
    stage.press({10, 10});
    // Cancelling ends the second touch without "ended", so the scene hears "cancelled" instead.
    Input::getInstance().cancelTouches();
    Input::getInstance().accelerate({});
    // Of the four key calls from here on, exactly two may reach the scene as "back".
    Input::getInstance().keyPressed(engine::Key::Back);
    stage.hitKey(static_cast<engine::Key>(8));
    stage.hitKey(engine::Key::Back);
    stage.hitKey(engine::Key::Backspace);

    EXPECT_THAT(scene->heard,
                testing::ElementsAre("frame", "began", "moved", "ended", "began", "cancelled", "tilt", "back", "back"));
}

TEST(SceneTemplate, TheLastSceneBuiltDecidesAboutTheAccelerometer) {
    support::Stage stage;
    // The scene is not shown, so the accelerometer is switched when a scene is built, not when it
    // starts to run. The setting is shared, and the second scene overrides the first.
    Probe<AccelerationState::On>::create();
    EXPECT_TRUE(Input::getInstance().isAccelerometerEnabled());
    Probe<AccelerationState::Off>::create();
    EXPECT_FALSE(Input::getInstance().isAccelerometerEnabled());
}

TEST(SceneTemplate, ASceneThatCannotBeBuiltLeavesTheRunningOne) {
    support::LogCapture log;
    support::Stage stage;
    const engine::Scene* running = &stage.scene();

    // The failed build is logged once, and showScene() must leave the director with the scene it
    // had.
    showScene(Probe<AccelerationState::On>::create(false), 0);
    stage.step();

    EXPECT_EQ(engine::Director::getInstance().getRunningScene(), running);
    EXPECT_THAT(log.errors(), testing::SizeIs(1));
}

}  // namespace
}  // namespace game
