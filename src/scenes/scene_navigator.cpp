/*
 * Opens the level and the menu with a fade, and finds the running scene's window stack for code
 * that wants to show a window. The lookups go by type through the running scene, so they give null
 * when neither the menu nor a level is there. The purchase and error windows are made only when a
 * stack is found.
 */
#include "scenes/scene_navigator.h"

#include "engine/director.h"
#include "scenes/level/game_scene.h"
#include "scenes/menu/main_menu_scene.h"
#include "windows/error_window.h"
#include "windows/running_scene.h"
#include "windows/shop/purchase_complete_wnd.h"

namespace game {
namespace {

// Looks at the direct children only and returns the first of type T; a layer nested deeper is not
// found.
template <class T>
T* findRunning() {
    const engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<T*>(child)) return layer;
    }
    return nullptr;
}

}  // namespace

void SceneNavigator::openLevel(const LevelStart& start) {
    showScene(GameScene::create(start.level, start.chapter, start.fromDailyQuests, start.levelNumber),
              kSceneFadeSeconds);
}

void SceneNavigator::openMainMenu(MenuStart onStart) {
    showScene(MainMenuScene::create(std::move(onStart)), kSceneFadeSeconds);
}

MainMenu* SceneNavigator::findMainMenu() {
    return findRunning<MainMenuScene>();
}

// Gives null during a scene change, so callers must expect that even between two scenes that both
// have a stack.
StackNode* SceneNavigator::findWindowStack() {
    if (engine::Director::getInstance().isChangingScene()) return nullptr;
    if (MainMenu* menu = findMainMenu()) return menu->getStackNode();
    GameScene* level = findRunning<GameScene>();
    return level ? level->getStackNode() : nullptr;
}

void SceneNavigator::showPurchase(const ConfBillingItem& item) {
    // The window plays its sound as it is made, so it is not made in vain.
    if (findWindowStack()) show_window_on_running_scene(PurchaseCompleteWnd::create(&item));
}

void SceneNavigator::showError(const ErrorMessage& message) {
    if (!findWindowStack()) return;
    show_window_on_running_scene(ErrorWindow::create(message.title, message.text, message.button));
}

}  // namespace game
