// Sharing a victory, which pays gold once for each level.
#include "engine/actions/actions.h"
#include "host/settings.h"
#include "kavrel/log.h"
#include "kavrel/text/fmt.h"
#include "meta/game_helpers.h"
#include "records/board/level.h"
#include "resources/localization.h"
#include "services/analytics.h"
#include "services/facebook_helper.h"
#include "windows/level/victory_wnd.h"
#include "windows/shop/upper_bar_wnd.h"

namespace game {

using namespace engine::actions;
using engine::Vec2;

namespace {

constexpr const char* kCoinPath = "btn_share/icon_gold";
constexpr StockAmount kShareReward{kGold, 150};
constexpr float kFlightSeconds = 0.6f;
constexpr float kFlightScale = 1.2f;
// 0.6 / 5 = 0.12 s, so the bar is in place well before the coin arrives.
constexpr float kBarSeconds = kFlightSeconds / 5;

// With the level as its argument, each level has a limit of its own, and a reward for one doesn't
// use up another's.
LimitId shareLimit(ConfigId level) {
    return {LimitKind::ShareReward, level};
}

/// False if the level has been paid for already.
bool payForShare(ConfigId level) {
    Game& game = Game::getInstance();
    // The limit is tested before paying and counted up right after, which is what keeps a second
    // share from paying again. Nothing is saved here; that is left to the caller.
    if (game.getLimits().reached(shareLimit(level))) return false;
    game.getStocks().economicsReward(kShareReward);
    game.getLimits().inc(shareLimit(level));
    return true;
}

std::string shareText(ConfigId level, uint32_t score) {
    return fmt("%s %u %s %u %s", _("Ура! я прошел уровень"), GameHelpers::getLevelNum(level), _("и набрал"), score,
               _("очков!        "));
}

}  // namespace

void VictoryWnd::addShareButton() {
    addFlatButton("btn_share", _("Поделиться"), [this] { share(); });
    const LimitId limit = shareLimit(_level->id);
    KAVREL_TRACE("========base: %u arg: %u", static_cast<uint32_t>(limit.id), limit.arg);
    // A level that has been paid for keeps its share button but loses the coin on it.
    if (Game::getInstance().getLimits().reached(limit)) setPartVisible(kCoinPath, false);
}

void VictoryWnd::share() {
    const FBShareInfo post{FBShareType::Link, settings::kSupportPage, settings::kGameTitle,
                           shareText(_level->id, _score), settings::kShareImage};
    // The answer may come after the window has gone, so the window is held weakly and the level's
    // id is copied. The gold is paid either way; only the animation needs the window.
    const auto onResult = [window = engine::WeakPtr<VictoryWnd>(this), level = _level->id](FBError error) {
        if (error != FBError::Ok) return;
        if (payForShare(level)) {
            // An open window leaves the saving to its close().
            if (window && !window->isClosing()) {
                window->animateReward(window->expect<EntityNode>(kCoinPath));
            } else {
                Game::getInstance().save();  // The window's own last save is past.
            }
        }
        // Logged for each successful share, whether or not it paid.
        Analytics::logFlurryEvent("fb share", "1", "1");
    };
    FacebookHelper::share(post, onResult, true);
}

void VictoryWnd::animateReward(EntityNode* icon) {
    UpperBarWnd* bar = UpperBarWnd::create();
    const engine::Node* counter = bar ? bar->expect("gold_count") : nullptr;
    // By now the gold has been paid, so giving up here costs only the animation. The bar is opened
    // last, once both ends of the flight are known.
    if (!icon || !counter || !open(bar)) return;
    // The counter's position counts from its own parent. It goes through world space into the
    // space of the coin's parent, which is where moveTo works.
    const Vec2 target =
        icon->getParent()->convertToNodeSpace(counter->getParent()->convertToWorldSpace(counter->getPosition()));

    const Vec2 shown = bar->getPosition();
    // One bar height above its place: shown at 700 with a height of 80, it waits at 780.
    const Vec2 hidden = shown + Vec2{0, bar->getContentHeight()};
    bar->setPosition(hidden);
    bar->runAction(ease(easing::bounceIn, moveTo(kBarSeconds, shown)));

    // `home` is taken before the flight starts. The bar is held weakly, as it may be gone when the
    // coin lands.
    const auto arrive = [icon, home = icon->getPosition(), weakBar = engine::WeakPtr<UpperBarWnd>(bar), hidden] {
        icon->setVisible(false);
        // Even hidden, the coin counts towards the area that its button answers in.
        icon->setPosition(home);
        if (UpperBarWnd* leaving = weakBar.get()) {
            leaving->runAction(sequence(moveTo(kBarSeconds, hidden), call([leaving] { leaving->onClose(); })));
        }
    };
    // The coin reaches its full size halfway, at 0.3 s; the landing waits for the longer move of
    // 0.6 s.
    icon->runAction(
        sequence(spawn(moveTo(kFlightSeconds, target), scaleTo(kFlightSeconds / 2, kFlightScale)), call(arrive)));
}

}  // namespace game
