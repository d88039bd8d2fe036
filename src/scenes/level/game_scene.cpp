/*
 * Passes the engine's calls on to the level controller. The level is built only when the
 * transition has finished; until then _started is false, and neither the frame update nor the back
 * key does anything. After that each frame advances the controller, until it reports the end and
 * the scene drops its update.
 */
#include "scenes/level/game_scene.h"

#include "display/nodes/stack_node.h"
#include "meta/game.h"
#include "meta/navigator.h"
#include "windows/menu/settings_wnd.h"

namespace game {

GameScene::GameScene(const ConfLevel* level, const ConfChapter* chapter, bool fromDailyQuests, uint32_t levelNumber)
    : _level(level), _chapter(chapter), _fromDailyQuests(fromDailyQuests), _levelNumber(levelNumber) {}

bool GameScene::initScene() {
    Game::getInstance().saveAsync([] {});
    return true;
}

void GameScene::onEnterTransitionDidFinish() {
    _grid.init(this, _level, _chapter, _levelNumber, _fromDailyQuests);
    _stack = StackNode::create();
    addChild(_stack, Grid::kWindowsZ);
    _started = true;
}

void GameScene::update(float seconds) {
    if (!_started) return;
    _grid.update(seconds);
    // As the pause button's do, the back key's settings close once the end is decided.
    if (_grid.isEnding()) {
        if (auto* settings = _stack->find<SettingsWnd>()) settings->onClose();
    }
    // Extra moves schedule the update again, through the layer that _grid.init was given.
    if (_grid.isEnd()) unscheduleUpdate();
}

void GameScene::onBackPress() {
    if (!_started || _grid.isEnding()) return;
    _stack->push(SettingsWnd::create(_level, false, [this] { _grid.giveUp(); }));
}

void GameScene::goToMainMenuScene() {
    Navigator::getInstance().openMainMenu(nullptr);
}

}  // namespace game
