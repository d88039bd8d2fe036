// Runs one scene at a time: steps it, draws it and replaces it.
#pragma once

#include <memory>
#include <optional>

#include "engine/draw_order.h"
#include "engine/scene.h"

namespace engine {

class View;

class Director {
public:
    static Director& getInstance();
    Director();
    ~Director();

    // The screen

    View* getView() const { return _view.get(); }
    void setView(std::unique_ptr<View> view);
    /// The design's width fills the view. The visible height follows the shape that the view has now, from the
    /// design's height up to that of the tallest phones, and does not change afterwards.
    void setDesignResolution(Size design);
    /// The scene runs from (0, 0), the lower left corner, to here. 640 by 960 until a design resolution is set.
    Size getVisibleSize() const { return _visibleSize; }

    // Scenes

    Scene* getRunningScene() const { return _running; }
    /// Runs the scene from the next frame on, or from the black middle of a fade of that length. Until then the old
    /// scene runs on. Of several requests that wait, the last counts. Null is logged and ignored.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    /// From a request until its fade has ended. No touch or key is delivered meanwhile.
    bool isChangingScene() const { return _next || _fade; }
    /// Carries out a requested change, fade and all, without a frame passing; not for use inside a frame.
    void changeSceneNow() { advanceSceneChange(_fade ? _fade->duration : _nextFadeSeconds); }
    /// Lets go of all scenes and of whatever waits in the pool, at once; not for use inside a frame.
    void dropScenes();

    // Frames

    /// One frame's work: the main thread's tasks, the scene change, actions, updates and timers; then drains the pool.
    void step(float seconds);
    /// Draws the running scene and the fade, between the renderer's beginFrame and endFrame.
    void draw(Renderer& renderer);

    /// The least time from one frame to the next.
    float getAnimationInterval() const { return _animationInterval; }
    void setAnimationInterval(float seconds) { _animationInterval = seconds; }
    /// The main loop makes no frames while the animation is stopped.
    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }

    /// Asks the main loop to end the application after this frame.
    void end() { _ending = true; }
    bool isEnding() const { return _ending; }

private:
    struct Fade {
        float duration;
        float elapsed = 0;
        bool pastMiddle = false;
    };

    void advanceSceneChange(float seconds);
    void runInstead(RefPtr<Scene> scene);

    std::unique_ptr<View> _view;
    Size _visibleSize{640, 960};
    DrawOrder _drawOrder;

    RefPtr<Scene> _running;
    RefPtr<Scene> _next;
    float _nextFadeSeconds = 0;
    std::optional<Fade> _fade;

    float _animationInterval = 1.f / 60;
    bool _animating = true;
    bool _ending = false;
    bool _sceneWasReplaced = false;
};

}  // namespace engine
