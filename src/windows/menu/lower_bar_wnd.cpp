/*
 * Builds a bar whose buttons open the shop, rewards and daily quest windows, and slides it out of
 * view and back. Whether the quests are active is read once, in initWindow(); from then on
 * update() starts or stops the wiggle by the alarm alone. hide() stores the height that show()
 * returns to, and _hidden keeps the two in turn.
 */
#include "windows/menu/lower_bar_wnd.h"

#include "display/node_utils.h"
#include "engine/actions/actions.h"
#include "meta/game.h"
#include "windows/shop/daily_wnd.h"
#include "windows/shop/rewards_wnd.h"
#include "windows/shop/shop_wnd.h"

namespace game {

using namespace engine::actions;

namespace {

constexpr float kSlideSeconds = 0.4f;
constexpr float kWiggleStepSeconds = 0.1f;
constexpr float kWiggleDegrees = 20;
constexpr float kWiggleScale = 1.4f;
constexpr float kWigglePauseSeconds = 3;

engine::Action wiggle(float restingScale) {
    const auto turn = [](float degrees) { return ease(easing::rateOut(1), rotateBy(kWiggleStepSeconds, degrees)); };
    // The turns add up to zero (-20 + 20 + 20 - 20), so the button ends at the angle it began
    // with. They take 0.4 s and the pause 3 s, so one action lasts 3.4 s.
    return sequence(
        spawn(sequence(turn(-kWiggleDegrees), turn(kWiggleDegrees), turn(kWiggleDegrees), turn(-kWiggleDegrees)),
              sequence(scaleTo(kWiggleStepSeconds, kWiggleScale), scaleTo(kWiggleStepSeconds, restingScale))),
        delay(kWigglePauseSeconds));
}

}  // namespace

void LowerBarWnd::assemble(engine::Node* content) {
    assembleAt(content, NodeUtils::getBoundingBoxWithChilds(content).size.height);
}

bool LowerBarWnd::initWindow() {
    addButton("btn_shop", "", [this] { open(ShopWnd::create()); });
    addButton("btn_rewards", "", [this] { open(RewardsWnd::create()); });
    _questsActive = Game::getInstance().getDailyQuestsManager().isActive();
    if (_questsActive) {
        _dailyButton = addButton("btn_daily", "", [this] { open(DailyWnd::create()); });
    } else {
        NodeUtils::grayFx(expect<EntityNode>("btn_daily"), true, true);
    }
    scheduleUpdate();
    return true;
}

void LowerBarWnd::update(float) {
    if (!_questsActive || !_dailyButton) return;
    if (!Game::getInstance().getDailyQuestsManager().isAlarm()) {
        _dailyButton->stopAllActions();
    } else if (_dailyButton->getNumberOfRunningActions() == 0) {
        _dailyButton->runAction(wiggle(_dailyButton->getScale()));
    }
}

void LowerBarWnd::hide() {
    // A second hide() in a row must stop here, or it would overwrite _shownY with the hidden
    // height.
    if (std::exchange(_hidden, true)) return;
    _shownY = getPosition().y;
    slideTo(0);
}

void LowerBarWnd::show() {
    if (std::exchange(_hidden, false)) slideTo(_shownY);
}

void LowerBarWnd::slideTo(float y) {
    runAction(moveTo(kSlideSeconds, {getPosition().x, y}));
}

}  // namespace game
