// The switches for sound and music and the problem report; with them, the social login in the menu, and the way to give
// up in a level.
#pragma once

#include "windows/window.h"

namespace game {

struct ConfLevel;

class SettingsWnd : public Window<SettingsWnd> {
public:
    static constexpr const char* kLinkid = "SettingsWindow";

    /// `level` is the one being played, or null in the menu. The flag is handed on to its fail window. `onGiveUp` tells
    /// the level, before its fail window opens, that the player has ended it; it may be empty.
    SettingsWnd(const ConfLevel* level, bool fromDailyQuests, Callback onGiveUp = nullptr);

    /// Keeps the caption of the login button true.
    void update(float seconds) override;

private:
    bool initWindow() override;
    void addSwitches();
    void giveUp();

    /// Both apply their field to the switch and to the sound system. Neither saves.
    void toggleSound();
    void toggleMusic();
    void soundToggleOn() { showSwitch("sound_switch", true); }
    void soundToggleOff() { showSwitch("sound_switch", false); }
    void musicToggleOn() { showSwitch("music_switch", true); }
    void musicToggleOff() { showSwitch("music_switch", false); }
    void showSwitch(const std::string& name, bool on);

    bool _soundOn;
    bool _musicOn;
    const ConfLevel* _level;
    bool _fromDailyQuests;
    Callback _onGiveUp;
};

}  // namespace game
