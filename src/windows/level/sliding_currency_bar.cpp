#include "windows/level/sliding_currency_bar.h"

#include "engine/actions/actions.h"
#include "engine/director.h"
#include "windows/shop/upper_bar_wnd.h"

namespace game {

namespace {

float screenHeight() {
    return engine::Director::getInstance().getVisibleSize().height;
}

}  // namespace

void SlidingCurrencyBar::slideIn(WindowCore& window, float seconds) {
    _bar = UpperBarWnd::create();
    if (!_bar) return;
    // The window's origin is the top of its centred content, so this far below the top of the screen.
    const float screenTop = (screenHeight() - window.getContentHeight()) / 2;
    window.addChild(_bar.get());
    _bar->setPositionY(screenHeight());
    _bar->runAction(engine::moveTo(seconds, {_bar->getPosition().x, screenTop}));
}

void SlidingCurrencyBar::slideOut(float seconds) {
    if (_bar) _bar->runAction(engine::moveTo(seconds, {0, screenHeight()}));
}

}  // namespace game
