/*
 * Fills a card for one stock record: initWindow hides both picture slots, then picks a presenter
 * by the record's exact type. The presenters write the texts through describe and put the pictures
 * in place. Those for packages and boosters also send the sale to analytics, while a plain stock
 * is not reported. The record is held by pointer, so it must live at least until initWindow has
 * run.
 */
#include "windows/shop/item_from_shop_window.h"

#include "display/node_utils.h"
#include "kavrel/text/fmt.h"
#include "records/economy/boosters.h"
#include "resources/localization.h"
#include "services/analytics.h"
#include "windows/shop/goods.h"

namespace game {

ItemFromShopWindow::ItemFromShopWindow(const ProtoStock* stock) : _stock(stock) {
    playBuySound();
}

bool ItemFromShopWindow::initWindow() {
    addButton("btn_get", _("ПОЛУЧИТЬ"), [this] { onClose(); });
    setText("txt_title", _("МАГАЗИН"));
    setPartVisible("icon1", false);
    setPartVisible("icon2", false);
    // A record of some other type still gets its window, with the title and the button but with
    // both icons hidden.
    if (const auto* package = exactly<ProtoStockPackage>(*_stock)) {
        presentPackage(*package);
    } else if (const auto* booster = exactly<ProtoBooster>(*_stock)) {
        presentBooster(*booster);
    } else if (exactly<ProtoStock>(*_stock)) {
        presentPlainStock();
    }
    swallowTouches();
    return true;
}

void ItemFromShopWindow::presentPackage(const ProtoStockPackage& package) {
    describe(package.desc);
    showPackage(*this, package, "icon");
    // A package without a list price is shown but not reported.
    if (const StockAmount* price = listPrice(package)) reportSale(price->amount);
    if (package.reward.all.size() == 1) centreFirstPicture();
}

void ItemFromShopWindow::presentPlainStock() {
    describe(_stock->description.c_str());
    engine::Node* slot = expect("icon1");
    if (!slot) return;
    // Measured before the picture goes in, because the box takes in the children. The slot then
    // moves right by half of this: at x 100 and 60 wide, it ends at 130.
    const float width = NodeUtils::getBoundingBoxWithChilds(slot).size.width;
    showInSlot(*this, "icon1", _stock->image);
    slot->setPositionX(slot->getPosition().x + width / 2);
}

void ItemFromShopWindow::presentBooster(const ProtoBooster& booster) {
    describe(booster.description_for_shop);
    showInSlot(*this, "icon1", booster.image);
    centreFirstPicture();
    reportSale(booster.price.items.empty() ? 0 : booster.price.items[0].amount);
}

void ItemFromShopWindow::describe(const std::string& description) {
    setText("txt_description", description);
    setText("txt_name", _stock->name.c_str());
}

// Puts a lone picture midway between the two slots: with icon1 at 100 and icon2 at 200 it lands at
// 150. The second slot only lends its position.
void ItemFromShopWindow::centreFirstPicture() {
    engine::Node* first = expect("icon1");
    const engine::Node* second = expect("icon2");
    if (first && second) first->setPositionX((first->getPosition().x + second->getPosition().x) / 2);
}

void ItemFromShopWindow::reportSale(uint32_t price) const {
    Analytics::logFlurryEvent("buy item", Analytics::id2str(_stock->id), fmt("%u", price));
}

}  // namespace game
