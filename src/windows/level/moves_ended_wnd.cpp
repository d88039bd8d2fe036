/*
 * Offers a player without moves three answers: pay gold, watch a video, or give up. On opening,
 * the window draws the goals and the score still missing from the counters it was given; these are
 * not refreshed afterwards. While it is open, each frame asks whether a video can be had and greys
 * the button accordingly, and a press asks again. The moves themselves are added by the caller's
 * callbacks, after which the window closes. Giving up closes it too, but brings the defeat window
 * and records the loss.
 */
#include "windows/level/moves_ended_wnd.h"

#include <algorithm>

#include "display/assets/asset_factory.h"
#include "display/node_utils.h"
#include "kavrel/text/fmt.h"
#include "meta/game.h"
#include "records/board/level.h"
#include "records/board/object.h"
#include "resources/localization.h"
#include "services/analytics.h"
#include "services/device.h"
#include "services/firebase_helper.h"
#include "services/video_ads.h"
#include "sound/sound_system.h"
#include "windows/level/fail_wnd.h"
#include "windows/level/stage_goals.h"
#include "windows/shop/bank_wnd.h"

namespace game {

namespace {

// The caption of the buy button spells this amount out in its own text, so the two must be changed
// together.
constexpr StockAmount kMovesPrice{kGold, 200};
constexpr size_t kGoalSlots = 4;
constexpr const char* kVideoCaption = "btn_watch/btn_text";

std::string slotPath(size_t index) {
    return fmt("asset/goal%zu", index + 1);
}

GameLimits& limits() {
    return Game::getInstance().getLimits();
}

void logEvent(const char* event, ConfigId level) {
    Analytics::logFlurryEvent(event, Analytics::id2str(level), FirebaseHelper::getUserId());
}

}  // namespace

// The level and the end condition are kept as pointers and must outlive the window; the counters
// and the loot are its own.
MovesEndedWnd::MovesEndedWnd(Callback onVideoMoves, Callback onBoughtMoves, const ConfLevel* level,
                             const ConfEndCondition* endCondition, std::vector<uint32_t> goalCounters,
                             std::vector<uint32_t> startCounters, uint32_t stageNumber, uint32_t stageCount,
                             std::vector<StockAmount> loot, uint32_t score, bool fromDailyQuests)
    : _onVideoMoves(std::move(onVideoMoves)),
      _onBoughtMoves(std::move(onBoughtMoves)),
      _level(level),
      _goalCounters(std::move(goalCounters)),
      _startCounters(std::move(startCounters)),
      _loot(std::move(loot)),
      _endCondition(endCondition),
      _stageNumber(stageNumber),
      _stageCount(stageCount),
      _score(score),
      _fromDailyQuests(fromDailyQuests) {}

bool MovesEndedWnd::initWindow() {
    // The other methods dereference both without checking.
    if (!_level || !_endCondition) return false;
    addCloseButton([this] { giveUp(); });
    addButton("btn_buy", "", [this] { buyMoves(); });
    _videoButton = dynamic_cast<EntityNode*>(addButton("btn_watch", "", [this] { watchVideo(); }));

    setText("btn_buy/btn_text", _("за 200"));
    setText("btn_buy/btn_text_moves", fmt("+%d", kBoughtMoves));
    setText(kVideoCaption, _("бесплатно"));
    setText("btn_watch/btn_text_moves", fmt("+%d", kVideoMoves));
    setText("txt_continue", _("Добавить ходы?"));
    setText("txt_title", _("НЕТ ХОДОВ"));

    swallowTouches();
    fillGoals();
    scheduleUpdate();
    return true;
}

void MovesEndedWnd::onShow() {
    // Comes before showAct(), because the bar works out its place from the content at rest.
    _currencyBar.slideIn(*this, showTime);
    showAct();
}

void MovesEndedWnd::onShowFinished() {
    SoundSystem::getInstance().sfx("sound/sfx/nomoves.ogg");
}

void MovesEndedWnd::close() {
    WindowCore::close();
    _currencyBar.slideOut(hideTime);
    SoundSystem::getInstance().sfx(kCloseSound);
}

// The goals

void MovesEndedWnd::fillGoals() {
    // Hides all the slots first, so those that get no goal stay out of sight.
    for (size_t slot = 0; slot < kGoalSlots; ++slot) setPartVisible(slotPath(slot), false);

    const std::vector<StageGoal> goals = stageGoals(*_endCondition);
    for (size_t index = 0; index < goals.size(); ++index) {
        const uint32_t remaining = goalCounter(_goalCounters, index);
        const uint32_t total = goalCounter(_startCounters, index);
        // Objects that multiply can leave more to do than there was at the start.
        const uint32_t done = total - std::min(remaining, total);
        setGoal(goals[index], remaining != 0 ? fmt("%u/%u", done, total) : "", index);
    }

    const uint32_t target = _endCondition->star_1;
    const StageGoal scoreGoal{.icon = ResourceRef::to(kLib, "SmallStar")};
    // The score takes the slot after the last goal: 4200 points against a first star of 5000 reads
    // "800". With four goals there is no slot left for it, and setGoal() drops it.
    setGoal(scoreGoal, _score < target ? fmt("%u", target - _score) : "", goals.size());
    centreGoals(std::min(goals.size() + 1, kGoalSlots));
}

void MovesEndedWnd::setGoal(const StageGoal& goal, const std::string& counter, size_t index) {
    engine::Node* slot = index < kGoalSlots ? findChildByPath(slotPath(index)) : nullptr;
    if (!slot) return;
    slot->setVisible(true);

    // The empty text is the sign of a goal met, so a counter of zero must be passed as "" and not
    // as "0".
    const bool met = counter.empty();
    setPartVisible("complete", met, slot);
    setPartVisible("fail", !met, slot);
    setPartVisible("txt_counter", !met, slot);
    if (!met) setText("txt_counter", counter, false, slot);

    // A goal's own icon goes before the picture of its object, which is paused so that it stands
    // still in the slot.
    if (!goal.icon.lib.empty()) {
        setImage("icon", goal.icon, true, slot);
    } else if (const ConfObject* kind = goal.kind()) {
        EntityNode* picture = AssetFactory::create(kind->view);
        if (auto* clip = dynamic_cast<MovieClipNode*>(picture)) clip->pauseClip();
        fitPicture("icon", picture, slot);
    }
}

// Needs a count of at least 1, which the score's slot guarantees. It shifts slots from where they
// are, so a second call would move them again.
void MovesEndedWnd::centreGoals(size_t count) {
    const engine::Node* lastUsed = findChildByPath(slotPath(count - 1));
    const engine::Node* last = findChildByPath(slotPath(kGoalSlots - 1));
    if (!lastUsed || !last) return;
    // With slots at 0, 100, 200 and 300 and two in use, the shift is (300 - 100) / 2 = 100. The
    // two land on 100 and 200, around the same middle as all four.
    const engine::Vec2 shift = (last->getPosition() - lastUsed->getPosition()) / 2;
    for (size_t index = 0; index < count; ++index) {
        if (engine::Node* slot = findChildByPath(slotPath(index))) slot->setPosition(slot->getPosition() + shift);
    }
}

// The video button

LimitId MovesEndedWnd::videoLimit() const {
    // The level is part of the key, so videos are counted for each level apart.
    return {FirebaseHelper::getVideoTimeoutLimit().id, _level->id};
}

std::string MovesEndedWnd::videoObstacle() const {
    // The first obstacle found is the one shown, so a player offline reads that and not the
    // waiting time.
    if (!os_is_connected()) return "offline";
    if (!VideoAdsMediator::isCached()) return "no ads";
    if (!limits().reached(videoLimit())) return "";
    return fmt_wait(limits().getSecondsBeforeExpired(videoLimit()));
}

void MovesEndedWnd::update(float) {
    if (!_videoButton) return;
    const std::string obstacle = videoObstacle();
    const bool greyed = !obstacle.empty();
    setText(kVideoCaption, greyed ? obstacle : _("бесплатно"));
    // The effect is applied only when the state flips, though the caption is written every frame.
    if (std::exchange(_videoButtonGreyed, greyed) != greyed) NodeUtils::grayFx(_videoButton, greyed, true);
}

// The three answers

void MovesEndedWnd::buyMoves() {
    // Without a callback to add the moves, no gold is taken.
    if (!_onBoughtMoves) return;
    Game& game = Game::getInstance();
    if (!game.getStocks().economicsCheckSpend(kMovesPrice)) {
        // Too little gold opens the bank and leaves the offer open, so the player can come back
        // and buy.
        open(BankWnd::create());
        return;
    }
    game.getStocks().economicsSpend(kMovesPrice);
    _onBoughtMoves();
    logEvent("buy 5 moves for gold", _level->id);
    onClose();
    SoundSystem::getInstance().sfx("sound/sfx/buy.ogg");
    game.noteGoldSpent();
}

void MovesEndedWnd::watchVideo() {
    const ConfigId level = _level->id;
    // The button's look dates from the last frame, so both conditions are tested again at the
    // press, and a refusal is logged with its reason.
    if (!VideoAdsMediator::isCached()) return logEvent("rw btn pressed not cached", level);
    if (limits().reached(videoLimit())) return logEvent("rw btn pressed limits reached", level);

    logEvent("rewarded video start", level);
    // The reward arrives after the video, when the window may have gone. Whatever touches the
    // window is therefore wrapped in whileOpen(), while the log uses a copied level id.
    const Callback addMoves = whileOpen([this] {
        if (isRunning() && _onVideoMoves) _onVideoMoves();
    });
    const auto onReward = [addMoves, level, closeOffer = whileOpen([this] { onClose(); })] {
        addMoves();
        logEvent("rewarded video complete", level);
        closeOffer();
    };
    // The limit is copied into the callback, so counting the video does not depend on the window.
    VideoAdsMediator::showRewarded(onReward, [limit = videoLimit()] { limits().inc(limit); });
}

void MovesEndedWnd::giveUp() {
    onClose();
    // Members are still read after onClose(), so closing must not destroy the window on the spot.
    // The defeat goes on the root stack, not on this window.
    if (FailWnd* defeat = FailWnd::create(_level, _fromDailyQuests)) getRootStackNode()->addChild(defeat);
    // The loss is recorded even if the defeat window could not be made.
    Game::getInstance().upFail(*_level, _stageNumber);
}

}  // namespace game
