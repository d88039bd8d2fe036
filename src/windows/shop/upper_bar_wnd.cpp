/*
 * Shows the player's currencies and lives and opens the settings, the bank and the lives shop.
 * initWindow binds the buttons and schedules update, which first regenerates lives and then
 * rewrites the counters from the stocks. Nothing is cached between updates, so a change made
 * elsewhere appears at the next one.
 */
#include "windows/shop/upper_bar_wnd.h"

#include "kavrel/text/fmt.h"
#include "meta/game_helpers.h"
#include "windows/menu/settings_wnd.h"
#include "windows/shop/bank_wnd.h"
#include "windows/shop/goods.h"
#include "windows/shop/shop_lives_wnd.h"
#include "windows/text_fitting.h"

namespace game {

namespace {

const char* timerText(uint32_t seconds) {
    return seconds > 0 ? fmt_wait(seconds) : "";
}

}  // namespace

void UpperBarWnd::assemble(engine::Node* content) {
    // Clears the content's own vertical offset, so that the height passed to assembleAt sets the
    // place of the bar.
    content->setPositionY(0);
    assembleAt(content, visibleSize().height);
}

bool UpperBarWnd::initWindow() {
    // Its counter would pass a missing stock off as an empty one.
    requireStock("@resource/life_unlim");
    showCurrencies();
    addButton("settings/btn_settings", "", [this] { open(SettingsWnd::create(nullptr, false)); });
    addButton("btn_gold", "", [this] { openInMainMenu(BankWnd::create()); });
    livesButton = addButton("btn_lives", "", [this] { openInMainMenu(ShopLivesWnd::create()); });
    addFlatButton("heart", "", nullptr);
    addFlatButton("lives", "", nullptr);
    scheduleUpdate();
    // Brings the lives up to date at once; their labels are first filled by update.
    Game::getInstance().regenerateLives();
    return true;
}

void UpperBarWnd::update(float /*seconds*/) {
    // Must come before the counters are read, or they would show the lives of the previous update.
    Game::getInstance().regenerateLives();
    showCurrencies();
    showLives();
}

void UpperBarWnd::showCurrencies() {
    showCounter("resources_count", fmt("%u", amountHeld("@resource/material")));
    showCounter("gold_count", fmt("%u", amountHeld("@resource/gold")));
}

void UpperBarWnd::showLives() {
    const uint32_t lives = amountHeld("@resource/life");
    const uint32_t maximum = amountHeld("@resource/life_max");
    const uint32_t unlimitedSeconds = GameHelpers::getUnlimLifeCounter();
    // Unlimited time replaces the count. With 3 of 5 lives the bar shows "3/5" and the wait for
    // the next life, and with 5 of 5 just "5/5". While unlimited seconds remain, only their timer
    // shows and the lives button is hidden.
    const bool counted = unlimitedSeconds == 0;

    showCounter("lives/lives_count", counted ? fmt("%u/%u", lives, maximum) : "");
    showCounter("lives_timer", timerText(unlimitedSeconds));
    showCounter("lives_tt", counted && lives < maximum ? timerText(Game::getInstance().getTimeToRegenOneLife()) : "");
    if (livesButton) livesButton->setVisible(counted);
}

void UpperBarWnd::showCounter(std::string_view path, const std::string& text) {
    // A layout without this label is passed over quietly.
    if (auto* label = findChildByPath<engine::Label>(path)) {
        fitText(*label, text);
        label->setVisible(!text.empty());
    }
}

}  // namespace game
