// The game-wide switch that keeps every button from taking a press. It is off after a reset.
#pragma once

namespace game {

void setTouchLock(bool locked);
bool isTouchLocked();

}  // namespace game
