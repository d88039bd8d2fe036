// The ways out of a level that is over, which victory and defeat share.
#pragma once

#include "meta/navigator.h"

namespace game {

/// The level after `level` in the chapter. Null after the last, and without a chapter.
const ConfLevel* findNextLevel(const ConfChapter* chapter, const ConfLevel& level);

/// Starts the level for a life. A player who has none is taken to the menu's lives shop, and the result is false.
bool startLevelOrOfferLives(const ConfLevel& level, const ConfChapter* chapter, bool fromDailyQuests);

void openMenu();
void openMenuAtNextChapter();
void openMenuWithDailyQuests();

}  // namespace game
