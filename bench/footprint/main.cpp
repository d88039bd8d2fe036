// Plays every level of the map to its end, with GL and sound, and prints the process's resident memory in MiB.
#include <GLES2/gl2.h>

#include <cstdio>
#include <fstream>

#include "meta/navigator.h"
#include "playtest/campaign.h"
#include "scenes/level/game_scene.h"
#include "scenes/menu/main_menu_scene.h"
#include "support/desktop/whole_game.h"
#include "support/engine/offscreen.h"
#include "support/meta/meta_game.h"
#include "support/scenes/level_player.h"

namespace {

using namespace game;

/// Drawing every frame of sixty levels would take half an hour.
constexpr int kFramesPerDrawing = 30;
constexpr uint32_t kEarlyLevel = 10;

/// A line of the kernel's account of this process.
double mebibytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("The kernel does not tell this process's memory");
}

double peak() {
    return mebibytes("VmHWM:");
}

double resident() {
    return mebibytes("VmRSS:");
}

void report(const std::string& name, double figure) {
    std::printf("%s %.1f\n", name.c_str(), figure);
}

class Campaign {
public:
    explicit Campaign(support::Offscreen& screen) : _screen(screen) {
        _game.launch();
        await<MainMenuScene>();
    }

    /// From the map to the level's closing window and back. It counts as won either way, so that the map moves on.
    void play(const playtest::Entry& entry) {
        Navigator::getInstance().openLevel({entry.level, entry.chapter, false, entry.number});
        await<GameScene>();
        support::LevelPlayer([this] { step(); }).playToEnd();
        linger();
        support::MetaGame::win(*entry.level);
        Navigator::getInstance().openMainMenu(nullptr);
        await<MainMenuScene>();
        linger();
        _game.log.clear();  // Only the fixture keeps the log in memory.
    }

private:
    void step() {
        _game.step();
        if (_frames++ % kFramesPerDrawing != 0) return;
        _screen.drawRunningScene();
        glFinish();
    }

    template <class Scene>
    void await() {
        while (!_game.scene<Scene>()) step();
    }

    void linger() {
        constexpr int kLingeringFrames = 180;
        for (int frame = 0; frame < kLingeringFrames; ++frame) step();
    }

    support::Offscreen& _screen;
    support::WholeGame _game;
    int _frames = 0;
};

}  // namespace

int main() {
    support::Offscreen screen;
    screen.drawRunningScene();
    glFinish();
    const double emptyWindow = peak();
    report("empty_window", emptyWindow);

    Campaign campaign(screen);
    const std::vector<playtest::Entry> levels = playtest::listLevels();
    for (const playtest::Entry& entry : levels) {
        if (entry.number == 0) continue;
        campaign.play(entry);
        if (entry.number == kEarlyLevel) report("after_tenth", resident());
    }
    report("after_last", resident());
    report("peak", peak());
    report("peak_above_empty", peak() - emptyWindow);
}
