// The boosters of the packed content, by what they do.
#pragma once

#include "resources/config_manager.h"

namespace support {

inline constexpr game::ConfigId kHammer = game::configId("@boosters/booster_hammer");
inline constexpr game::ConfigId kSwap = game::configId("@boosters/booster_glove");
inline constexpr game::ConfigId kArrow = game::configId("@boosters/booster_blaster");
inline constexpr game::ConfigId kSnake = game::configId("@boosters/booster_loupe");
inline constexpr game::ConfigId kExtraMoves = game::configId("@boosters/booster_add_moves");

}  // namespace support
