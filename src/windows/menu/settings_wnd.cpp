/*
 * Shows one window in two forms, chosen by _level: with a level it offers to give up, without one
 * it offers the social login. The sound fields start from the sound system's mute flags, and each
 * tap flips a field and then applies it. Giving up closes the window, tells the level, and moves
 * on to the next screen.
 */
#include "windows/menu/settings_wnd.h"

#include <utility>

#include "host/settings.h"
#include "kavrel/text/fmt.h"
#include "meta/game_helpers.h"
#include "meta/navigator.h"
#include "records/board/level.h"
#include "records/economy/chapters.h"
#include "resources/localization.h"
#include "services/facebook_helper.h"
#include "services/firebase_helper.h"
#include "sound/sound_system.h"
#include "windows/level/fail_wnd.h"
#include "windows/menu/problem_report.h"

namespace game {
namespace {

void logInOrOut() {
    // Errors are dropped; update() shows the outcome by reading the connection state again.
    const auto ignore = [](FBError) {};
    if (FacebookHelper::isConnected()) {
        FacebookHelper::logout(ignore);
    } else {
        FacebookHelper::login(ignore);
    }
}

}  // namespace

SettingsWnd::SettingsWnd(const ConfLevel* level, bool fromDailyQuests, Callback onGiveUp)
    : _soundOn(!SoundSystem::getInstance().isSfxMuted()),
      _musicOn(!SoundSystem::getInstance().isMusicMuted()),
      _level(level),
      _fromDailyQuests(fromDailyQuests),
      _onGiveUp(std::move(onGiveUp)) {}

bool SettingsWnd::initWindow() {
    addCloseButton();
    // The report is made here, not on the tap, so its timestamp is the time the window was built.
    addButton("btn_report", _("Нашли ошибку?"), [body = makeProblemReport()] { sendProblemReport(body); });
    addFlatButton("btn_fb", "", logInOrOut);
    setPartVisible(_level ? "btn_fb" : "btn_end", false);
    if (_level) addButton("btn_end", _("ЗАВЕРШИТЬ"), [this] { giveUp(); });

    const std::string userId = FirebaseHelper::getUserId();
    setText("txt_title", _("НАСТРОЙКИ"));
    setText("txt_version", fmt("ver: %s", settings::kVersion));
    setText("txt_playerid", fmt("ID:%s", userId.c_str()));
    setPartVisible("txt_playerid", !userId.empty());

    addSwitches();
    swallowTouches();
    scheduleUpdate();
    return true;
}

void SettingsWnd::addSwitches() {
    // Despite their names these two flip nothing. Called here they bring the switches in line with
    // the fields; the handlers below flip the field first.
    toggleMusic();
    toggleSound();
    addFlatButton("music_switch", "", [this] {
        _musicOn = !_musicOn;
        toggleMusic();
    });
    addFlatButton("sound_switch", "", [this] {
        _soundOn = !_soundOn;
        toggleSound();
    });
}

void SettingsWnd::update(float) {
    setText("btn_fb/btn_text", FacebookHelper::isConnected() ? "LOGOUT" : "LOGIN");
}

void SettingsWnd::toggleSound() {
    _soundOn ? soundToggleOn() : soundToggleOff();
    SoundSystem::getInstance().muteSfx(!_soundOn);
}

void SettingsWnd::toggleMusic() {
    _musicOn ? musicToggleOn() : musicToggleOff();
    SoundSystem::getInstance().muteMusic(!_musicOn);
}

void SettingsWnd::showSwitch(const std::string& name, bool on) {
    setPartVisible(name + "/toggle_on", on);
    setPartVisible(name + "/toggle_off", !on);
}

void SettingsWnd::giveUp() {
    onClose();
    if (_onGiveUp) _onGiveUp();
    // _level is not null here, since the button that leads here is added only with a level. A
    // chapter's boss level goes to the main menu; other levels, and one without a chapter, get the
    // fail window.
    const ConfChapter* chapter = GameHelpers::find_chapter(*_level);
    if (chapter && chapter->boss_level == _level->id) {
        Navigator::getInstance().openMainMenu(nullptr);
    } else {
        open(FailWnd::create(_level, _fromDailyQuests));
    }
}

}  // namespace game
