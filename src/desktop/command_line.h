// What the player can ask for when starting the program.
#pragma once

#include <optional>
#include <string>

#include "engine/app/platform.h"
#include "engine/app/view.h"

namespace game {

struct Options {
    std::optional<engine::Language> language;
    std::optional<engine::PixelSize> windowSize;
    std::string dataDirectory;  ///< Empty for the user's own folders.
    std::string debugLevel;     ///< A configuration name with its "@"; empty for the ordinary game.
};

struct CommandLine {
    Options options;
    /// Set when the program has nothing more to do: help or the version has been printed, or one line about a mistake.
    std::optional<int> exitStatus;
};

CommandLine readCommandLine(int argc, const char* const* argv);

}  // namespace game
