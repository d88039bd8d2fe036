/*
 * Gives the director a view of a chosen height, records the links that are opened, and plays
 * touches and keys into the engine's input. A tap or a key stroke begins and ends with no frame
 * between; only a drag steps frames by itself.
 */
#include "support/engine/stage.h"

#include <algorithm>

#include "engine/app/platform.h"
#include "engine/app/view.h"

namespace support {
namespace {

using engine::Director;
using engine::Input;
using engine::Vec2;

constexpr int kFinger = 0;

}  // namespace

Stage::Stage(int visibleHeight) {
    Director& director = Director::getInstance();
    director.setView(std::make_unique<engine::View>(engine::PixelSize{kWidth, visibleHeight}));
    director.setDesignResolution({kWidth, static_cast<float>(visibleHeight)});
    engine::setLinkOpener([this](const std::string& url) {
        _openedLinks.push_back(url);
        return true;
    });
}

// The constructor's link opener captures this stage, so it has to be replaced before the stage is
// gone.
Stage::~Stage() {
    Director::getInstance().dropScenes();
    engine::setLinkOpener([](const std::string&) { return false; });
}

engine::Scene& Stage::scene() {
    Director& director = Director::getInstance();
    if (!director.getRunningScene()) {
        // A change that is already pending is carried out, not replaced by an empty scene.
        if (!director.isChangingScene()) director.replaceScene(engine::make<engine::Scene>());
        director.changeSceneNow();
    }
    return *director.getRunningScene();
}

void Stage::step(float seconds) {
    Director::getInstance().step(seconds);
}

void Stage::press(Vec2 location) {
    Input::getInstance().touchBegan(kFinger, location);
}

void Stage::moveTo(Vec2 location) {
    Input::getInstance().touchMoved(kFinger, location);
}

void Stage::release(Vec2 location) {
    Input::getInstance().touchEnded(kFinger, location);
}

void Stage::tap(Vec2 location) {
    press(location);
    release(location);
}

void Stage::drag(Vec2 from, Vec2 to, float seconds) {
    // At least one frame, so that a drag of no duration still moves. One of 0.1 s takes six
    // frames, each a sixth of the way, and the last arrives before the release.
    const int frames = std::max(framesIn(seconds), 1);
    press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        moveTo(from + (to - from) * (static_cast<float>(frame) / frames));
        step();
    }
    release(to);
}

void Stage::hitKey(engine::Key key) {
    Input::getInstance().keyPressed(key);
    Input::getInstance().keyReleased(key);
}

}  // namespace support
