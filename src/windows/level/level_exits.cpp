/*
 * Leads the player from a finished level to the next level, the menu, or a menu with a window
 * opened in it, handing every screen change to Navigator or GameHelpers.
 */
#include "windows/level/level_exits.h"

#include <algorithm>

#include "meta/game_helpers.h"
#include "records/board/level.h"
#include "records/economy/chapters.h"
#include "resources/config_manager.h"
#include "windows/shop/daily_wnd.h"
#include "windows/shop/shop_lives_wnd.h"

namespace game {

namespace {

template <class T>
void openMenuWithWindow() {
    Navigator::getInstance().openMainMenu([](MainMenu& menu) {
        // The window is created only when the menu has a stack to hold it; otherwise the menu
        // opens alone.
        if (StackNode* stack = menu.getStackNode()) stack->push(T::create());
    });
}

}  // namespace

const ConfLevel* findNextLevel(const ConfChapter* chapter, const ConfLevel& level) {
    if (!chapter) return nullptr;
    auto place = std::find(chapter->levels.begin(), chapter->levels.end(), level.id);
    // The test for a missing level comes first, since the end must not be stepped past. In a
    // chapter of 10, 11 and 12, level 11 gives 12, and 12 gives null.
    if (place == chapter->levels.end() || ++place == chapter->levels.end()) return nullptr;
    return ConfigManager::getInstance().expect<ConfLevel>(*place);
}

bool startLevelOrOfferLives(const ConfLevel& level, const ConfChapter* chapter, bool fromDailyQuests) {
    const bool started = GameHelpers::startLevel(level, chapter, false, fromDailyQuests);
    if (!started) openMenuWithWindow<ShopLivesWnd>();
    return started;
}

void openMenu() {
    Navigator::getInstance().openMainMenu(nullptr);
}

void openMenuAtNextChapter() {
    Navigator::getInstance().openMainMenu([](MainMenu& menu) { menu.incChapter(false); });
}

void openMenuWithDailyQuests() {
    openMenuWithWindow<DailyWnd>();
}

}  // namespace game
