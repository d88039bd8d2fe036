/*
 * Shows five day cards as passed, current or future in relation to the day given to the
 * constructor, and pays that day's gift on a tap. Cards and payment both look the gift up through
 * giftOf(), so what is paid is what the card shows.
 */
#include "windows/shop/daily_gift_wnd.h"

#include <optional>

#include "display/node_utils.h"
#include "kavrel/log.h"
#include "kavrel/text/fmt.h"
#include "meta/game.h"
#include "resources/localization.h"
#include "windows/shop/goods.h"

namespace game {

using engine::Node;

namespace {

// Also the number of cards, "day1" to "day5", that the layout must hold.
constexpr uint32_t kDays = 5;
constexpr engine::Rgba kTodayInk{255, 255, 255, 255};

struct Gift {
    const ProtoStock* stock;
    uint32_t amount;
};

/// Nothing, and a line in the log, when the calendar lacks the day or its stock.
std::optional<Gift> giftOf(uint32_t day) {
    const auto& rewards = ConfigManager::getInstance().require<ConfDailyBonus>("@config/daily_bonus").rewards;
    // Days count from 1 and the list from 0, so day 3 reads rewards[2]. Day 0 must be refused
    // before the subtraction, which would wrap around.
    if (day < 1 || day > kDays || day > rewards.size()) {
        KAVREL_ERROR("The daily bonus has no gift for day %u", day);
        return std::nullopt;
    }
    const ConfReward& reward = rewards[day - 1];
    const ProtoStock* stock = expectStock(reward.proto_id);
    return stock ? std::optional(Gift{stock, reward.amount}) : std::nullopt;
}

}  // namespace

bool DailyGiftWnd::initWindow() {
    setText("txt_title", _("Ежедневный бонус"));
    addButton("btn_get", _("ЗАБРАТЬ"), [this] { take(); });
    for (uint32_t number = 1; number <= kDays; ++number) {
        if (Node* card = expect(fmt("day%u", number))) fillDay(card, number);
    }
    swallowTouches();
    return true;
}

void DailyGiftWnd::fillDay(Node* card, uint32_t number) {
    setText("txt_day", fmt("%s %u", _("День"), number), false, card);
    setPartVisible("passed", number < day, card);
    setPartVisible("current", number == day, card);
    setPartVisible("future", number > day, card);
    // A passed day shows neither picture nor amount, so its gift is not looked up. If today is 3,
    // this covers cards 1 and 2.
    if (number < day) {
        setPartVisible("icon", false, card);
        setPartVisible("txt_am", false, card);
        return;
    }

    setPartVisible("c", false, card);
    showGift(card, number);
    if (number > day) return NodeUtils::grayFx(expect<EntityNode>("icon", card), true, true);
    for (const char* name : {"txt_day", "txt_am"}) {
        if (auto* label = expect<engine::Label>(name, card)) label->setTextColor(kTodayInk);
    }
}

void DailyGiftWnd::showGift(Node* card, uint32_t number) {
    const std::optional<Gift> gift = giftOf(number);
    if (gift) setImage("icon", gift->stock->image, true, card);
    // A single item is shown by its picture alone; the number appears from 2 up.
    if (gift && gift->amount > 1) {
        setText("txt_am", fmt("%u", gift->amount), false, card);
    } else {
        setPartVisible("txt_am", false, card);
    }
}

void DailyGiftWnd::take() {
    Game& game = Game::getInstance();
    // The gift is granted before the save, so that the save includes it. Without a gift the game
    // is still saved and the window closes.
    if (const auto gift = giftOf(day)) game.getStocks().economicsReward(StockAmount{gift->stock->id, gift->amount});
    game.save();
    onClose();
}

}  // namespace game
