// Notes the effects and tracks that the game starts, for as long as it lives. It needs no device and no files.
#pragma once

#include <string>
#include <vector>

#include "sound/sound_system.h"

namespace support {

class SoundLog {
public:
    SoundLog() {
        game::SoundSystem::getInstance().setObserver([this](std::string_view path) { _paths.emplace_back(path); });
    }
    SoundLog(const SoundLog&) = delete;
    SoundLog& operator=(const SoundLog&) = delete;
    ~SoundLog() {
        if (auto* sounds = runtime::Singleton<game::SoundSystem>::peek()) sounds->setObserver(nullptr);
    }

    /// Oldest first.
    const std::vector<std::string>& paths() const { return _paths; }
    void clear() { _paths.clear(); }

private:
    std::vector<std::string> _paths;
};

}  // namespace support
