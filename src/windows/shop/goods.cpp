/*
 * Gives the shop windows one way to look up stocks, prices and rewards in the configuration and to
 * put their pictures into a layout. The require functions are for names the game cannot do
 * without; the others return null, which callers must check.
 */
#include "windows/shop/goods.h"

#include "kavrel/log.h"
#include "kavrel/text/fmt.h"
#include "meta/game.h"
#include "records/economy/billing.h"
#include "sound/sound_system.h"

namespace game {

const ProtoStock& requireStock(const char* name) {
    return ConfigManager::getInstance().require<ProtoStock>(name);
}

uint32_t amountHeld(const char* name) {
    return Game::getInstance().getStocks().amountOf(requireStock(name).id);
}

const ProtoStock* expectStock(ConfigId id) {
    return ConfigManager::getInstance().expect<ProtoStock>(id);
}

std::vector<const ConfShopSection*> sectionsOnDisplay(const char* shop) {
    std::vector<const ConfShopSection*> sections;
    // Iterates by reference, so the pointers lead into the configuration's own list and not to
    // copies.
    for (const ConfShopSection& section : ConfigManager::getInstance().require<ProtoShop>(shop).sections) {
        if (section.id == "all") sections.push_back(&section);
    }
    return sections;
}

const StockAmount* listPrice(const ProtoStock& stock) {
    if (!stock.price.items.empty()) return &stock.price.items[0];
    KAVREL_ERROR("Stock '%s' has no price", stock.strid.c_str());
    return nullptr;
}

const StockAmount* mainReward(const ConfBillingItem& item) {
    if (!item.reward.empty()) return &item.reward[0];
    KAVREL_ERROR("Product '%s' has no reward", item.id.c_str());
    return nullptr;
}

engine::Node* showInSlot(WindowCore& window, std::string_view slot, const ResourceRef& image, engine::Node* root) {
    engine::Node* holder = window.setImage(slot, image, true, root);
    if (holder) holder->setVisible(true);
    return holder;
}

void showPackage(WindowCore& window, const ProtoStockPackage& package, const char* slotPrefix, engine::Node* root) {
    int number = 0;
    for (const ConfReward& entry : package.reward.all) {
        // The number rises for each entry, shown or not, so an entry keeps the slot of its
        // position: if the second stock is unknown, the third still goes to slot 3.
        const std::string slot = fmt("%s%d", slotPrefix, ++number);
        const ProtoStock* stock = expectStock(entry.proto_id);
        // Looks for the holder first, so a package with more entries than the layout has holders
        // simply shows fewer.
        if (stock && window.findChildByPath(slot, root)) showInSlot(window, slot, stock->image, root);
    }
}

void hideOldPrice(WindowCore& window, engine::Node* row) {
    window.setPartVisible("btn_buy/txt_old_price", false, row);
    window.setPartVisible("btn_buy/old_price_mark", false, row);
}

void playBuySound() {
    SoundSystem::getInstance().sfx("sound/sfx/buy.ogg");
}

}  // namespace game
