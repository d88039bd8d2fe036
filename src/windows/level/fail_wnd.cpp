/*
 * Offers three ways out of a lost level, and each closes this window before it opens what comes
 * next. All parts are filled in onShow(), where the animation is also held at its start. It plays
 * on, together with the sound, only when the window has finished appearing.
 */
#include "windows/level/fail_wnd.h"

#include <algorithm>

#include "display/clips/movie_clip_node.h"
#include "meta/game_helpers.h"
#include "records/board/level.h"
#include "records/economy/chapters.h"
#include "resources/localization.h"
#include "services/analytics.h"
#include "services/firebase_helper.h"
#include "sound/sound_system.h"
#include "windows/level/level_exits.h"

namespace game {

namespace {

/// A chapter's last level pays the key to the next chapter this way, which a skip must not withhold.
void paySilentRewards(const ConfLevel& level) {
    // Only the first stage's silent rewards are paid, and a level without stages pays none.
    if (level.stages.empty()) return;
    for (const ConfReward& reward : level.stages.front().reward_silent) {
        Game::getInstance().getStocks().economicsReward(reward);
    }
}

void markSkipped(const ConfLevel& level) {
    Game::getInstance().getLimits().inc({LimitKind::SkippedLevel, level.id});
    Game::getInstance().save();
}

}  // namespace

FailWnd::FailWnd(const ConfLevel* level, bool fromDailyQuests) : _level(level), _fromDailyQuests(fromDailyQuests) {}

void FailWnd::onShow() {
    showAct();
    rewindAnimation();
    addCloseButton([this] { quit(); });
    setPlainText("txt_title", _("НЕУДАЧА"));
    // The button is made in either case and then hidden if the level cannot be skipped, so the
    // layout's own button does not stay visible.
    if (engine::Node* button = addButton("btn_skip", _("ПРОПУСТИТЬ УРОВЕНЬ"), [this] { skip(); })) {
        button->setVisible(canSkip());
    }
    addButton("btn_continue", _("ПЕРЕИГРАТЬ"), [this] { retry(); });
    if (const ConfChapter* chapter = GameHelpers::find_chapter(*_level)) {
        Analytics::logFlurryEvent("level failed", Analytics::id2str(chapter->id), Analytics::id2str(_level->id));
    }
    swallowTouches();
}

void FailWnd::rewindAnimation() {
    _animation = expect<MovieClipNode>("fail_anim");
    if (!_animation) return;
    _animation->setPlayMode(PlayMode::StopAtEnd);
    _animation->setTime(0);
    _animation->pauseClip();
}

void FailWnd::onShowFinished() {
    if (_animation) _animation->resumeClip();
    SoundSystem::getInstance().sfx("sound/sfx/lose.ogg");
}

void FailWnd::close() {
    // Saved before the window begins to hide.
    Game::getInstance().save();
    hideAct();
}

bool FailWnd::canSkip() const {
    const std::vector<uint32_t> skippable = FirebaseHelper::getSkippableLevelIds();
    // Both conditions must hold: the level is on the list from FirebaseHelper, and the player has
    // neither completed nor skipped it.
    return std::find(skippable.begin(), skippable.end(), _level->id) != skippable.end() &&
           !Game::getInstance().isLevelCompletedOrSkipped(*_level);
}

void FailWnd::quit() {
    onClose();
    openMenu();
}

void FailWnd::retry() {
    onClose();
    startLevelOrOfferLives(*_level, GameHelpers::find_chapter(*_level), _fromDailyQuests);
}

void FailWnd::skip() {
    onClose();
    const ConfChapter* chapter = GameHelpers::find_chapter(*_level);
    if (const ConfLevel* next = findNextLevel(chapter, *_level)) {
        // The mark depends on the result of the call, so a skip that did not lead into the next
        // level leaves this one unmarked.
        if (startLevelOrOfferLives(*next, chapter, _fromDailyQuests)) markSkipped(*_level);
        return;
    }
    // Reached when no level follows. The rewards are paid before the level is marked because
    // markSkipped() saves the game, and that one save then holds both.
    paySilentRewards(*_level);
    markSkipped(*_level);
    openMenuAtNextChapter();
}

}  // namespace game
