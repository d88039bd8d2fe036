/*
 * Shows an item with its price, and trades one for the other in the player's stocks when the buy
 * button is tapped. The texts are filled once, at initialisation, while the currency bar slides in
 * as the window is shown and out as it closes. The window closes after a tap on buy whether the
 * item was bought or the bank was opened.
 */
#include "windows/level/buy_single_item_wnd.h"

#include "kavrel/text/fmt.h"
#include "meta/game.h"
#include "resources/localization.h"
#include "services/analytics.h"
#include "sound/sound_system.h"
#include "windows/shop/bank_wnd.h"

namespace game {

BuySingleItemWnd::BuySingleItemWnd(StockAmount item, const ResourceRef& icon, std::string title,
                                   std::string description, const ConfCost& price, std::string badgeText,
                                   Callback onBought)
    : _item(item),
      _icon(icon),
      _title(std::move(title)),
      _description(std::move(description)),
      _price(price),
      _badgeText(std::move(badgeText)),
      _onBought(std::move(onBought)) {}

bool BuySingleItemWnd::initWindow() {
    setImage("booster_icon", _icon);
    addButton("close_btn", "", [this] { onClose(); });
    fillTexts();
    addButton("btn_buy", "", [this] { buy(); });
    swallowTouches();
    return true;
}

void BuySingleItemWnd::fillTexts() {
    setText("txt_title", fmt("- %s -", _title.c_str()));
    setText("txt_description", _description);
    // Only the first entry of the price is shown, although buy() checks and spends the whole
    // price.
    if (!_price.items.empty()) setText("txt_price", fmt("%u", _price.items[0].amount));
    // A single item goes without a number: an amount of 3 gives "3", but 1 gives an empty text.
    setText("txt_amount", _item.amount > 1 ? fmt("%u", _item.amount) : "");
    if (_badgeText.empty()) {
        setPartVisible("label_hit", false);
    } else {
        setText("txt_hit", _badgeText);
    }
    setText("txt_buy", _("КУПИТЬ ЗА"));
}

void BuySingleItemWnd::onShow() {
    _currencyBar.slideIn(*this, showTime);
    WindowCore::onShow();
}

void BuySingleItemWnd::close() {
    WindowCore::close();
    _currencyBar.slideOut(hideTime);
}

void BuySingleItemWnd::buy() {
    Stocks& stocks = Game::getInstance().getStocks();
    // Nothing is taken or given unless the whole price passes this check. The callback comes after
    // the reward, so it must not count on the state before the purchase.
    if (stocks.economicsCheckSpend(_price)) {
        SoundSystem::getInstance().sfx("sound/sfx/buy.ogg");
        stocks.economicsSpend(_price);
        stocks.economicsReward(_item);
        if (_onBought) _onBought();
        Analytics::logFlurryEvent("buy item", Analytics::id2str(_item.proto_id), fmt("%u", _item.amount));
    } else {
        open(BankWnd::create());
    }
    onClose();
}

}  // namespace game
