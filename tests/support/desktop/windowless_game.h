// The real program, drawing off screen, with a data folder of its own.
#pragma once

#include "support/desktop/child_process.h"

namespace support {

class WindowlessGame {
public:
    explicit WindowlessGame(const std::vector<std::string>& options = {}, const std::string& audioDriver = "null")
        : process(commandWith(options), environmentWith(audioDriver)) {}

    /// Waits until the fade out of the loading scene begins.
    [[nodiscard]] bool finishesLoading() const {
        return eventually([this] { return process.errorOutput().find("Loading is complete") != std::string::npos; });
    }

    TempFolder folder;
    ChildProcess process;

private:
    static std::vector<std::string> environmentWith(const std::string& audioDriver) {
        std::vector<std::string> environment{"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=" + audioDriver};
        // As a game without a sound device ends, the leak checker of the sanitized build misreads a slot of the main
        // thread's dynamic thread storage and crashes. The runs with a sound device keep their leak check.
        if (audioDriver == "none") environment.emplace_back("ASAN_OPTIONS=detect_leaks=0");
        return environment;
    }

    std::vector<std::string> commandWith(std::vector<std::string> options) const {
        options.insert(options.begin(), {gameProgram(), "--data-dir", folder.path()});
        return options;
    }
};

}  // namespace support
