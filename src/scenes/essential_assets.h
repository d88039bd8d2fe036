// Lets whoever runs the game find out, before the launch, that the asset root is not the game's.
#pragma once

#include <optional>
#include <string>

namespace game {

/// The full path of a file that the game cannot start without and that is not there; nothing if all are.
std::optional<std::string> findMissingAsset();

}  // namespace game
