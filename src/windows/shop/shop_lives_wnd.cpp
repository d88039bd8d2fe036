/*
 * Offers lives on three fixed rows. initWindow counts the missing lives, hides the two product
 * rows, fills them from the configured sections and then fills the video row, which needs no
 * product. A refill takes its price and grants the lives here, a real-money product is handed to
 * billing, and a video grants its life in a callback. If lives were missing at the opening, update
 * then keeps the video's caption and grey state current, using the button that fillVideoRow
 * stored.
 */
#include "windows/shop/shop_lives_wnd.h"

#include "display/node_utils.h"
#include "kavrel/log.h"
#include "kavrel/text/fmt.h"
#include "meta/game.h"
#include "meta/purchase_results.h"
#include "resources/localization.h"
#include "services/analytics.h"
#include "services/device.h"
#include "services/firebase_helper.h"
#include "services/video_ads.h"
#include "windows/shop/gold_sale.h"
#include "windows/shop/goods.h"

namespace game {

using engine::Node;

namespace {

/// The third row is the video's.
constexpr size_t kProductRows = 2;
constexpr LimitId kVideoLimit{LimitKind::LifeVideo};
constexpr const char* kVideoCaption = "item3/btn_buy/txt_price";
constexpr const char* kPriceWithoutStore = "$2";

// The comparison guards the unsigned subtraction, which would wrap if more lives were held than
// the maximum. With a maximum of 5, holding 3 gives 2, and holding 7 gives 0.
uint32_t countMissing(const ProtoStock& life) {
    const uint32_t maximum = amountHeld("@resource/life_max");
    const uint32_t held = Game::getInstance().getStocks().amountOf(life.id);
    return held < maximum ? maximum - held : 0;
}

// Grants nothing itself: the outcome of the purchase goes to billing_handler_proc.
void buyUnlimitedLives(const std::string& product) {
    Analytics::logFlurryEvent("life unlim", product, FirebaseHelper::getUserId());
    billing_purchase(product, billing_handler_proc);
}

void watchVideo() {
    // Tested again on the tap, because the caption tells only how things stood at the last update.
    if (!VideoAdsMediator::isCached() || Game::getInstance().getLimits().reached(kVideoLimit)) return;
    Analytics::logFlurryEvent("life rewarded video start", Analytics::id2str(kLife), FirebaseHelper::getUserId());
    // Neither callback captures the window, so both can still run after it has closed.
    const auto onReward = [] { Game::getInstance().getStocks().economicsReward(StockAmount{kLife, 1}); };
    // The use is counted by the start callback, apart from the reward, so the limit does not
    // depend on the life being granted.
    const auto onStart = [] { Game::getInstance().getLimits().inc(kVideoLimit); };
    VideoAdsMediator::showRewarded(onReward, onStart);
}

/// What the video's button says while it cannot be used; null when it can.
const char* videoObstacle() {
    // The first obstacle found is the one shown: a missing connection hides a missing video, and
    // both hide the wait for the limit.
    if (!os_is_connected()) return "offline";
    if (!VideoAdsMediator::isCached()) return "no ads";
    GameLimits& limits = Game::getInstance().getLimits();
    if (limits.reached(kVideoLimit)) return fmt_wait(limits.getSecondsBeforeExpired(kVideoLimit));
    return nullptr;
}

void disable(EntityNode* button) {
    NodeUtils::grayFx(button, true, true);
}

}  // namespace

bool ShopLivesWnd::initWindow() {
    addShopHeader(*this);
    // This count serves for the texts and the greying. A tap on the refill counts again.
    const uint32_t missingLives = countMissing(requireStock("@resource/life"));
    // A row shows only once it has something to offer.
    for (size_t number = 1; number <= kProductRows; ++number) setPartVisible(fmt("item%zu", number), false);
    for (const ConfShopSection* section : sectionsOnDisplay("@shop/lives")) fillProductRows(*section, missingLives);
    fillVideoRow();
    // With no lives missing, the video button is greyed once and update stays off, since update
    // would clear the grey after an obstacle came and went.
    if (missingLives > 0) {
        scheduleUpdate();
    } else {
        disable(videoButton);
    }
    swallowTouches();
    return true;
}

void ShopLivesWnd::fillProductRows(const ConfShopSection& section, uint32_t missingLives) {
    // Counts from 1 in each section, so sections share the same two rows. A product that cannot be
    // offered still uses up its number: if the first fails, item1 stays hidden and the second
    // product keeps item2.
    size_t number = 0;
    for (const ConfProduct& product : section.goods) {
        if (++number > kProductRows) {
            KAVREL_ERROR("The lives shop has no row for its product %zu, stock %u", number, product.proto_id);
            continue;
        }
        Node* row = expect(fmt("item%zu", number));
        const ProtoStock* stock = expectStock(product.proto_id);
        if (row && stock && fillProductRow(row, *stock, missingLives)) row->setVisible(true);
    }
}

bool ShopLivesWnd::fillProductRow(Node* row, const ProtoStock& stock, uint32_t missingLives) {
    // A plain stock is taken for the refill, and a real-money item for unlimited lives. Other
    // types are logged and their row stays hidden.
    if (exactly<ProtoStock>(stock)) return fillRefillRow(row, stock, missingLives);
    if (const auto* item = exactly<ProtoRealMoneyItem>(stock)) {
        fillUnlimitedRow(row, *item);
        return true;
    }
    KAVREL_ERROR("The lives shop cannot sell '%s'", stock.strid.c_str());
    return false;
}

bool ShopLivesWnd::fillRefillRow(Node* row, const ProtoStock& life, uint32_t missingLives) {
    const StockAmount* price = listPrice(life);
    if (!price) return false;
    const std::string amount = std::to_string(price->amount);
    const char* gain = missingLives > 0 ? fmt("+%u", missingLives) : "";
    // The callback refers to the life record and its price without copying them, so both must
    // outlive the row.
    EntityNode* button = fillRow(row, _("Жизни"), fmt("%s %s", _("Восстанавливает все жизни"), gain), amount,
                                 [this, row, &life, price] { refill(row, life, *price); });
    if (missingLives == 0) disable(button);
    setText("btn_buy/txt_old_price", amount, true, row);
    hideOldPrice(*this, row);
    return true;
}

void ShopLivesWnd::fillUnlimitedRow(Node* row, const ProtoRealMoneyItem& item) {
    const LocalPrice price = billing_get_local_price(item.real_shop_id);
    // The product id is copied into the callback, so the tap does not depend on the record. The
    // fixed price text appears only when billing has no local price.
    fillRow(row, item.name.c_str(), item.description.c_str(), price.empty() ? kPriceWithoutStore : price.c_str(),
            [product = item.real_shop_id] { buyUnlimitedLives(product); });
    hideOldPrice(*this, row);
}

void ShopLivesWnd::fillVideoRow() {
    Node* row = expect("item3");
    auto* caption = expect<engine::Label>(kVideoCaption);
    if (!row || !caption) return;
    const engine::Size box = caption->getDimensions();
    videoButton = fillRow(row, _("+1 Жизнь"), _("Восстанавливает 1 жизнь"), _("бесплатно"), watchVideo);
    // It is refitted every frame, and without a height to fit it would lose a point each time.
    caption->setDimensions(box);
}

EntityNode* ShopLivesWnd::fillRow(Node* row, const std::string& name, const std::string& description,
                                  const std::string& price, Callback onTap) {
    setText("txt_description", description, true, row);
    setText("txt_name", name, true, row);
    setText("btn_buy/txt_price", price, true, row);
    // Null unless addButton gives an EntityNode.
    return dynamic_cast<EntityNode*>(addButton("btn_buy", "", std::move(onTap), 1, true, row));
}

void ShopLivesWnd::refill(Node* row, const ProtoStock& life, const StockAmount& price) {
    // Checked before anything changes, so a failed check leaves the stocks as they were.
    if (!checkPurse(*this, price)) return;
    // A video or the clock may have given lives since the window opened.
    const uint32_t missing = countMissing(life);
    if (missing == 0) return;

    Game& game = Game::getInstance();
    // The price is the same however many lives are missing: one life costs as much as a full
    // refill.
    game.getStocks().economicsSpend(price);
    game.getStocks().economicsReward(StockAmount{life.id, missing});
    // Comes after both changes, so that this save holds the payment together with the lives.
    game.save();
    playBuySound();
    Analytics::logFlurryEvent("life restore", Analytics::id2str(life.id), fmt("%u", missing));
    finishSale(*this, row, requireStock("@resource/life_max"));
}

void ShopLivesWnd::update(float /*seconds*/) {
    const char* obstacle = videoObstacle();
    setText(kVideoCaption, obstacle ? obstacle : _("бесплатно"));
    // The caption is set on every update so that a wait can count down, but the grey effect is
    // applied only on a change. The flag starts false to match a button that is not yet grey.
    if (const bool blocked = obstacle != nullptr; blocked != videoButtonGrayed) {
        NodeUtils::grayFx(videoButton, blocked, blocked);
        videoButtonGrayed = blocked;
    }
}

}  // namespace game
