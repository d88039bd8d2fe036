/*
 * Starts the controller once the fade has finished and then drives it frame by frame. When the
 * controller reports the end, a pause is counted, after which a new scene for the next level
 * replaces this one.
 */
#include "scenes/level/test_scene.h"

#include <algorithm>

#include "engine/director.h"
#include "records/board/level.h"
#include "records/economy/settings.h"
#include "resources/config_manager.h"

namespace game {

namespace {

constexpr float kSecondsBetweenLevels = 10;
constexpr uint32_t kShownLevelNumber = 1;

}  // namespace

bool TestScene::initScene() {
    _started = false;
    _waiting = false;
    _waitedSeconds = 0;
    return true;
}

void TestScene::onEnterTransitionDidFinish() {
    _grid.init(this, _level, nullptr, kShownLevelNumber, false);
    _started = true;
}

void TestScene::update(float seconds) {
    if (!_started) return;
    // The controller stands still during the pause. Afterwards it gets one more update, and the
    // scene changes if it still reports the end.
    if (_waiting && _waitedSeconds < kSecondsBetweenLevels) {
        _waitedSeconds += seconds;
        return;
    }
    _grid.update(seconds);
    if (!_grid.isEnd()) return;
    if (!_waiting) {
        _waiting = true;
        return;
    }
    showScene(TestScene::create(nextLevel()), 0);
    // Without this the next frame could ask for yet another scene.
    unscheduleUpdate();
}

const ConfLevel* TestScene::nextLevel() const {
    const ConfigManager& configs = ConfigManager::getInstance();
    const auto* debug = configs.find<ConfDebug>("@config/debug");
    if (!debug || !debug->run_multiple_levels) return _level;

    const std::vector<ConfigId>& ids = debug->multiple_levels;
    // In a list of A, B and C, B leads to C and C back to A. A level that is not listed repeats
    // itself.
    auto place = std::find(ids.begin(), ids.end(), _level->id);
    if (place == ids.end()) return _level;
    const auto* next = configs.expect<ConfLevel>(++place == ids.end() ? ids.front() : *place);
    return next ? next : _level;
}

void TestScene::onBackPress() {
    engine::Director::getInstance().end();
}

}  // namespace game
