/*
 * Wires a scene to its input and puts a layer on screen. SceneCore::init attaches the key, touch
 * and acceleration listeners, starts the frame update and leaves the rest to initScene; from then
 * on input arrives at the virtual handlers.
 */
#include "scenes/kavrel_scene.h"

#include "engine/director.h"
#include "engine/input/input.h"
#include "kavrel/log.h"

namespace game {

void showScene(engine::Layer* layer, float fadeSeconds) {
    if (!layer) {
        KAVREL_ERROR("The next scene could not be built");
        return;
    }
    engine::Director::getInstance().replaceScene(engine::make<engine::Scene>(layer), fadeSeconds);
}

bool SceneCore::init(AccelerationState acceleration) {
    listen<engine::KeyListener>()->onReleased = [this](engine::Key key) { onKeyReleased(key); };

    auto* touch = listen<engine::MultiTouchListener>();
    touch->onBegan = [this](Touches touches) { onTouchesBegan(touches); };
    touch->onMoved = [this](Touches touches) { onTouchesMoved(touches); };
    touch->onEnded = [this](Touches touches) { onTouchesEnded(touches); };
    touch->onCancelled = [this](Touches touches) { onTouchesCancelled(touches); };

    // Set in both cases, so a scene without tilt also switches off what the scene before it left
    // on.
    engine::Input::getInstance().setAccelerometerEnabled(acceleration == AccelerationState::On);
    listen<engine::AccelerationListener>()->onSample = [this](const engine::Acceleration& sample) {
        onAcceleration(sample);
    };

    scheduleUpdate();
    // A false result makes create return null, which showScene logs while the running scene stays.
    return initScene();
}

void SceneCore::onKeyReleased(engine::Key key) {
    if (key == engine::Key::Back || key == engine::Key::Backspace) onBackPress();
}

}  // namespace game
