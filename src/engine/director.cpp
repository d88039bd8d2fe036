/*
 * Holds the running scene and at most one waiting request, and moves from one to the other in
 * step(). A request becomes a fade at the next step; at its middle runInstead() swaps the scenes,
 * and at its end the new scene finishes entering. Drawing only reads this state, laying a black
 * rectangle over the scene.
 */
#include "engine/director.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/actions/action_runner.h"
#include "engine/app/view.h"
#include "engine/render/texture_cache.h"
#include "runtime/heap.h"
#include "runtime/main_thread.h"
#include "runtime/platform_log.h"
#include "runtime/scheduler.h"
#include "runtime/singleton.h"

namespace engine {
namespace {

constexpr float kTallestShape = 19.5f / 9;

}  // namespace

Director& Director::getInstance() {
    return runtime::Singleton<Director>::get();
}

Director::Director() = default;

Director::~Director() {
    // Gives the running scene its exit and cleanup, which releasing the reference here would not.
    dropScenes();
}

void Director::setView(std::unique_ptr<View> view) {
    _view = std::move(view);
}

void Director::setDesignResolution(Size design) {
    _visibleSize = design;
    if (!_view) return;
    const PixelSize pixels = _view->getPixelSize();
    const float height = std::round(design.width * pixels.height / std::max(pixels.width, 1));
    // For a design of 640 by 960, a view of 1080 by 2400 asks for 1422, but the cap gives 1386. A
    // square view asks for 640 and gets 960.
    _visibleSize.height = std::max(design.height, std::min(height, std::floor(design.width * kTallestShape)));
}

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    if (!scene) {
        runtime::logError("There is no scene to change to");
        return;
    }
    keepUntilFrameEnds(_next);
    _next = scene;
    _nextFadeSeconds = std::max(fadeSeconds, 0.f);
}

void Director::dropScenes() {
    runInstead(nullptr);
    _next.reset();
    _fade.reset();
    drainPool();
}

void Director::step(float seconds) {
    runtime::runMainThreadTasks();
    advanceSceneChange(seconds);
    ActionRunner::getInstance().update(seconds);
    runtime::Scheduler::getInstance().update(seconds);
    drainPool();
    // The old scene has just gone, in the dark middle of the fade, where a longer frame is not seen.
    if (std::exchange(_sceneWasReplaced, false)) runtime::returnFreeHeap();
}

void Director::advanceSceneChange(float seconds) {
    if (!_fade && _next) _fade = Fade{_nextFadeSeconds};
    if (!_fade) return;

    _fade->elapsed += seconds;
    // With a duration of 0 both this test and the one below pass in the same step, so draw() never
    // divides by zero.
    if (!_fade->pastMiddle && _fade->elapsed >= _fade->duration / 2) {
        _fade->pastMiddle = true;
        // _next is emptied before the scene enters, so a request made while entering survives and
        // gets a fade of its own.
        runInstead(std::exchange(_next, nullptr));
    }
    if (_fade->elapsed >= _fade->duration) {
        _fade.reset();
        _running->finishEntering();
    }
}

void Director::runInstead(RefPtr<Scene> scene) {
    if (scene == _running) return;
    if (_running) {
        _running->exit();
        _running->cleanup();
    }
    if (auto* textures = runtime::Singleton<TextureCache>::peek()) textures->putBackdropsAway();
    _running = std::move(scene);
    _sceneWasReplaced = true;
    if (_running) _running->enter();
}

void Director::draw(Renderer& renderer) {
    if (_running) _drawOrder.draw(*_running, renderer);
    if (_fade) {
        // Rises from 0 to 1 at the middle and falls back: a quarter of the way through, it is 0.5.
        const float darkness = 1 - std::abs(2 * _fade->elapsed / _fade->duration - 1);
        renderer.fillRect({{}, _visibleSize}, {0, 0, 0, static_cast<uint8_t>(darkness * Node::kOpaque)});
    }
}

}  // namespace engine
