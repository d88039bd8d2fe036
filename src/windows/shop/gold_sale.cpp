/*
 * Holds the steps around a sale for gold, while the payment itself stays with the calling shop.
 * The shop calls checkPurse() before it spends and finishSale() afterwards.
 */
#include "windows/shop/gold_sale.h"

#include "meta/game.h"
#include "resources/localization.h"
#include "windows/shop/bank_wnd.h"
#include "windows/shop/item_from_shop_window.h"

namespace game {

namespace {

constexpr int kCloseButtonZ = 100;

}  // namespace

void addShopHeader(WindowCore& shop) {
    if (engine::Node* button = shop.addCloseButton()) button->setLocalZOrder(kCloseButtonZ);
    shop.setText("txt_title", _("МАГАЗИН"));
}

bool checkPurse(WindowCore& shop, const StockAmount& price) {
    // Only checks and spends nothing; after true the caller still has to take the price.
    if (Game::getInstance().getStocks().economicsCheckSpend(price)) return true;
    shop.open(BankWnd::create());
    return false;
}

void finishSale(WindowCore& shop, engine::Node* row, const ProtoStock& shown) {
    Game::getInstance().noteGoldSpent();
    if (auto* button = shop.expect<EntityNode>("btn_buy", row)) button->setActiveState(false);
    shop.onClose();
    shop.open(ItemFromShopWindow::create(&shown));
}

}  // namespace game
