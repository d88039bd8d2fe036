/*
 * Lists the gold packs of the billing configuration, one row per item, in the order of groups and
 * items. The layout's sample row serves only for measuring; the visible rows are created from the
 * library by makeRow(), and makePackRow() then adds price, badges and the buy button. A tap passes
 * the product id to the billing service and leaves the rest to its handler.
 */
#include "windows/shop/bank_wnd.h"

#include "display/assets/asset_factory.h"
#include "engine/widgets/list_view.h"
#include "kavrel/text/fmt.h"
#include "meta/purchase_results.h"
#include "records/economy/billing.h"
#include "resources/config_manager.h"
#include "resources/localization.h"
#include "windows/shop/goods.h"
#include "windows/shop/list_rows.h"

namespace game {

using engine::ListView;
using engine::Node;

namespace {

constexpr float kRowGap = 20;
/// From the top of the scroll area to the first row.
constexpr float kTopMargin = 20;
constexpr uint32_t kVideoGold = 100;

const ConfBilling& catalogue() {
    return ConfigManager::getInstance().require<ConfBilling>("@config/billing");
}

std::string priceText(const ConfBillingItem& item) {
    // The billing service's local price wins. Without one the configured price is shown in
    // dollars, so 4.99 gives "$ 4.99".
    const LocalPrice price = billing_get_local_price(item.id.c_str());
    return price.empty() ? fmt("$ %.2f", item.price) : price.c_str();
}

ListView* makePackList(const Node& area, const Node& sampleRow) {
    const engine::Rect areaBox = NodeUtils::getBoundingBoxWithChilds(&area);
    const engine::Rect rowBox = NodeUtils::getBoundingBoxWithChilds(&sampleRow);
    // The width runs from the row's left edge to the area's right edge: with a row starting at 40
    // and an area ending at 700, it is 660.
    const engine::Size size{areaBox.maxX() - rowBox.minX(), areaBox.size.height};
    ListView* list = makeList(area.getPosition() - engine::Vec2{0, kTopMargin}, size, kRowGap);
    list->setClippingEnabled(false);
    list->getScrollBar().setVisible(false);
    return list;
}

}  // namespace

bool BankWnd::initWindow() {
    addCloseButton();
    setText("txt_title", _("БАНК"));
    Node* sampleRow = expect("item");
    const Node* area = expect("scroll_area");
    if (sampleRow && area) {
        ListView* list = makePackList(*area, *sampleRow);
        for (const ConfBillingGroup& group : catalogue().groups) {
            for (const ConfBillingItem& item : group.items) {
                // An item without a reward or a row is left out, and the list goes on with the
                // next.
                if (Node* row = makePackRow(item)) list->appendItem(makeListItem(row));
            }
        }
        sampleRow->setVisible(false);
        getContent()->addChild(list);
    }
    swallowTouches();
    return true;
}

Node* BankWnd::makeRow(uint32_t amount, const std::string& price) {
    Node* row = AssetFactory::create(kLib, "BankItem");
    if (!row) return nullptr;
    // Hides each optional part, so callers need only switch on what they want. Amount and price go
    // to the centred labels instead.
    for (const char* part : {"txt_amount", "txt_old_amount", "stroke_amount", "txt_price", "txt_old_price",
                             "stroke_price", "label_red", "label_hit"}) {
        setPartVisible(part, false, row);
    }
    setText("txt_amount_center", fmt("%u", amount), false, row);
    setText("txt_price_center", price, false, row);
    return row;
}

Node* BankWnd::makePackRow(const ConfBillingItem& item) {
    const StockAmount* gold = mainReward(item);
    Node* row = gold ? makeRow(gold->amount, priceText(item)) : nullptr;
    if (!row) return nullptr;

    // The row layout carries both a free and a buy button; each kind of row hides the other's.
    setPartVisible("btn_free", false, row);
    if (item.bonus != 0) {
        setPartVisible("label_red", true, row);
        setText("label_red/txt_discount", fmt("+%u%%", item.bonus), false, row);
    }
    if (item.hit != 0) {
        setPartVisible("label_hit", true, row);
        setText("label_hit/txt_hit", _("хит"), true, row);
    }
    // Copies the id, so the handler does not depend on the item reference after this method
    // returns.
    const auto buy = [product = item.id] { billing_purchase(product.c_str(), billing_handler_proc); };
    addButton("btn_buy", _("Купить"), buy, 1, true, row);
    setImage("icon", item.icon, true, row);
    return row;
}

void BankWnd::insertVideoItem(ListView* list) {
    Node* row = makeRow(kVideoGold, "free");
    if (!row) return;
    setPartVisible("btn_buy", false, row);
    addButton("btn_free", _("Купить"), nullptr, 1, true, row);
    // Borrows the icon of the first pack; both the groups and the first group's items may be
    // empty, and then the icon stays as the layout has it.
    if (const auto& groups = catalogue().groups; !groups.empty() && !groups.front().items.empty()) {
        setImage("icon", groups.front().items.front().icon, true, row);
    }
    list->insertItem(makeListItem(row), 0);
}

}  // namespace game
