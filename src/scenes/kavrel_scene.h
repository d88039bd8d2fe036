// The template that every scene derives from, over its own class. It wires the scene to touches, the back key, the
// accelerometer and the frame update:
//
//     class LoadScene : public KavrelScene<LoadScene, AccelerationState::Off> {
//         bool initScene() override;
//         void update(float seconds) override;
//     };
//
//     showScene(LoadScene::create(), kSceneFadeSeconds);
//
// All that does not depend on the class is in SceneCore.
#pragma once

#include <new>
#include <span>
#include <utility>

#include "engine/scene.h"

namespace game {

enum class AccelerationState { Off = 0, On = 1 };

constexpr float kSceneFadeSeconds = 1.5f;

/// Replaces the running scene with one that holds only `layer`. A null layer is logged, and the running scene stays.
void showScene(engine::Layer* layer, float fadeSeconds);

class SceneCore : public engine::Layer {
public:
    using Touches = std::span<const engine::Touch>;

protected:
    /// The listeners belong to the layer and go with it. The accelerometer's state is the whole device's.
    bool init(AccelerationState acceleration);

    virtual void onTouchesBegan(Touches) {}
    virtual void onTouchesMoved(Touches) {}
    virtual void onTouchesEnded(Touches) {}
    virtual void onTouchesCancelled(Touches) {}
    virtual void onAcceleration(const engine::Acceleration&) {}
    /// Calls onBackPress for the back key and for backspace.
    virtual void onKeyReleased(engine::Key key);

    /// The scene's own setup, and the last step of init. False if the scene cannot run.
    virtual bool initScene() = 0;
    virtual void onBackPress() {}
};

template <class T, AccelerationState kAcceleration>
class KavrelScene : public SceneCore {
public:
    /// Null if initScene fails. The scene lives until the frame ends unless something holds it by then.
    template <class... Args>
    static T* create(Args&&... args) {
        const auto scene = engine::RefPtr<T>::adopt(new (std::nothrow) T(std::forward<Args>(args)...));
        return scene && static_cast<KavrelScene*>(scene.get())->init(kAcceleration) ? engine::autorelease(scene)
                                                                                    : nullptr;
    }
};

}  // namespace game
