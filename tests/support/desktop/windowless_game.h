// The real program, drawing off screen, with a data folder of its own.
#pragma once

#include "support/desktop/child_process.h"

namespace support {

class WindowlessGame {
public:
    explicit WindowlessGame(const std::vector<std::string>& options = {}, const std::string& audioDriver = "null")
        : process(commandWith(options), {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=" + audioDriver}) {}

    /// Waits until the fade out of the loading scene begins.
    [[nodiscard]] bool finishesLoading() const {
        return eventually([this] { return process.errorOutput().find("Loading is complete") != std::string::npos; });
    }

    TempFolder folder;
    ChildProcess process;

private:
    std::vector<std::string> commandWith(std::vector<std::string> options) const {
        options.insert(options.begin(), {gameProgram(), "--data-dir", folder.path()});
        return options;
    }
};

}  // namespace support
