// The stocks that the game knows by name.
#pragma once

#include "resources/config_manager.h"

namespace game {

inline constexpr ConfigId kGold = configId("@resource/gold");
inline constexpr ConfigId kMaterial = configId("@resource/material");
inline constexpr ConfigId kLife = configId("@resource/life");
/// Lives regenerate up to the amount held of this.
inline constexpr ConfigId kLifeMax = configId("@resource/life_max");
/// Each unit is one period of unlimited lives.
inline constexpr ConfigId kUnlimitedLives = configId("@resource/life_unlim");
/// Each unit is room for one piece of jewelry.
inline constexpr ConfigId kJewelrySlot = configId("@resource/slot");
/// Held while the player has not looked at the day's quests.
inline constexpr ConfigId kDailyIndicator = configId("@indicators/daily");

}  // namespace game
