/*
 * Builds the list of goods by cloning one sample row per product. fillList looks up the stock,
 * fillRow picks pictures and terms by its exact type, and addOffer works out the price and binds
 * the button to buy. Goods that fail on the way get no row. A purchase checks the purse, spends,
 * rewards and saves, in that order, before the sale is finished on screen.
 */
#include "windows/shop/shop_wnd.h"

#include <algorithm>

#include "engine/widgets/list_view.h"
#include "kavrel/text/fmt.h"
#include "meta/game.h"
#include "records/economy/boosters.h"
#include "windows/shop/gold_sale.h"
#include "windows/shop/goods.h"
#include "windows/shop/list_rows.h"

namespace game {

using engine::ListView;
using engine::Node;

namespace {

constexpr float kRowGap = 10;
constexpr engine::Vec2 kScrollBarMargin{5, 5};
constexpr engine::Rgb kScrollBarColor{150, 83, 31};

ListView* makeGoodsList(const Node& area) {
    // The position of the area serves as the top left corner of the list, as makeList anchors it
    // there.
    ListView* list = makeList(area.getPosition(), NodeUtils::getBoundingBoxWithChilds(&area).size, kRowGap);
    list->getScrollBar().setAutoHideEnabled(false);
    list->getScrollBar().setPositionFromCorner(kScrollBarMargin);
    list->getScrollBar().setOpacity(255);
    list->getScrollBar().setColor(kScrollBarColor);
    return list;
}

}  // namespace

bool ShopWnd::initWindow() {
    addShopHeader(*this);
    auto* sampleRow = expect<EntityNode>("item");
    const Node* area = expect("scroll_area");
    if (sampleRow && area) {
        ListView* list = makeGoodsList(*area);
        fillList(*list, *sampleRow);
        sampleRow->setVisible(false);
        getContent()->addChild(list);
    }
    swallowTouches();
    return true;
}

void ShopWnd::fillList(ListView& list, EntityNode& sampleRow) {
    for (const ConfShopSection* section : sectionsOnDisplay("@shop/main")) {
        // Starts again at 0 for each section, so a later section goes in ahead of the earlier
        // ones: if the first holds a and b and the second holds c, the list reads c, a, b.
        size_t position = 0;
        for (const ConfProduct& product : section->goods) {
            const ProtoStock* stock = expectStock(product.proto_id);
            Node* row = sampleRow.clone();
            // Skipped before the position advances, so the indices passed to insertItem have no
            // gaps.
            if (!stock || !fillRow(row, *stock)) continue;
            row->setPositionX(0);
            list.insertItem(makeListItem(row), position++);
        }
    }
}

bool ShopWnd::fillRow(Node* row, const ProtoStock& stock) {
    // Both slots start hidden, and a mystery box leaves them so.
    setPartVisible("booster_icon_1", false, row);
    setPartVisible("booster_icon_2", false, row);
    if (const auto* booster = exactly<ProtoBooster>(stock)) {
        showInSlot(*this, "booster_icon_1", stock.image, row);
        return addOffer(row, {.stock = booster}, booster->description_for_shop);
    }
    if (const auto* package = exactly<ProtoStockPackage>(stock)) {
        showPackage(*this, *package, "booster_icon_", row);
        return addOffer(row, {package, &package->reward, package->discount}, package->desc);
    }
    if (const auto* box = exactly<ProtoMysteryBox>(stock)) return addOffer(row, {box, &box->reward}, box->desc);
    return true;
}

bool ShopWnd::addOffer(Node* row, const Offer& offer, const std::string& description) {
    const StockAmount* listed = listPrice(*offer.stock);
    if (!listed) return false;
    // Reduced in 64 bits: a large price times the percentage would overflow 32. More than all of it is all of it.
    constexpr uint32_t kWhole = 100;
    const auto reduction = static_cast<uint32_t>(uint64_t{listed->amount} * std::min(offer.discount, kWhole) / kWhole);
    // The reduction is rounded down, so the price keeps the fraction: 15 percent off 250 takes
    // away 37 and leaves 213. The cap at 100 percent keeps this subtraction from wrapping below
    // zero.
    const StockAmount price{listed->proto_id, listed->amount - reduction};

    setText("txt_description", description, true, row);
    setText("txt_name", offer.stock->name.c_str(), true, row);
    // The list has to see the touch too, so that it can be dragged by a button.
    const auto onTap = [this, row, offer, price] { buy(row, offer, price); };
    // The callback holds its own copy of the price, so the tap charges what the label shows. The
    // records behind the offer are held by pointer and must outlive the row.
    addButton("btn_buy", "", onTap, 1, true, row, /*swallow=*/false);
    setText("btn_buy/txt_price", fmt("%u", price.amount), true, row);
    setText("btn_buy/txt_old_price", fmt("%u", listed->amount), true, row);
    // Goes by the percentage and not by the reduction: 1 percent off 50 rounds to nothing, yet the
    // old price stays visible.
    if (offer.discount == 0) hideOldPrice(*this, row);
    return true;
}

void ShopWnd::buy(Node* row, const Offer& offer, const StockAmount& price) {
    // Both tests come before the spending, so an offer without a reward never costs anything.
    if (!checkPurse(*this, price) || !offer.reward) return;
    Game& game = Game::getInstance();
    game.getStocks().economicsSpend(price);
    game.getStocks().economicsReward(*offer.reward);
    // Saved once the payment and the goods are both in, so that this save holds the two together.
    game.save();
    playBuySound();
    finishSale(*this, row, *offer.stock);
}

}  // namespace game
