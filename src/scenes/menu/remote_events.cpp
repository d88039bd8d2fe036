// The gifts, charges and take-aways that the operator sends through the remote configuration.
#include <algorithm>

#include "display/nodes/stack_node.h"
#include "kavrel/crc.h"
#include "meta/game.h"
#include "scenes/menu/main_menu_scene.h"
#include "services/firebase_helper.h"
#include "windows/shop/gift_wnd.h"

namespace game {
namespace {

// Without a user id nothing matches, not even an event for "ALL", because the id under which an
// event is counted is built from the user id.
bool isMeantFor(const ConfFirebaseEvent& event, const std::string& userId) {
    return !userId.empty() && (event.pid == userId || event.pid == "ALL");
}

void giveAndShow(const ConfReward& reward, Stocks& stocks, StackNode& stack) {
    // One pick serves both the grant and the windows, so the player is shown exactly what was
    // given.
    const Stocks::Amounts gifts = Stocks::rewardPick(reward);
    stocks.economicsReward(gifts);
    for (const StockAmount& gift : gifts) {
        const ProtoStock* proto = stocks.find_or_create(gift.proto_id).getProto();
        // A stock without a picture has been granted all the same; it only gets no window.
        if (!proto || proto->image.lib.empty() || proto->image.linkid.empty()) continue;
        // Not pushed: the stack would refuse all but the first of these windows.
        if (auto* window = GiftWnd::create(proto->image, gift.amount)) stack.addChild(window);
    }
}

// Takes no more than the player holds: with 30 in stock and 50 to take, 30 are spent. A Charge, in
// contrast, passes its whole cost on unchanged.
void takeAway(const ConfCost& cost, Stocks& stocks) {
    for (const StockAmount& item : cost.items) {
        stocks.economicsSpend(StockAmount{item.proto_id, std::min(stocks.amountOf(item.proto_id), item.amount)});
    }
}

void apply(const ConfFirebaseEvent& event, StackNode& stack) {
    Stocks& stocks = Game::getInstance().getStocks();
    switch (event.type_ev) {
        case EnumTypeFirebaseEvent::Gift: giveAndShow(event.reward, stocks, stack); break;
        case EnumTypeFirebaseEvent::SilentGift: stocks.economicsReward(event.reward); break;
        case EnumTypeFirebaseEvent::Charge: stocks.economicsSpend(event.cost); break;
        case EnumTypeFirebaseEvent::TakeAway: takeAway(event.cost, stocks); break;
        default: break;
    }
}

}  // namespace

bool check_event_processed(uint32_t id) {
    return Game::getInstance().getLimits().reached({LimitKind::RemoteEvent, id});
}

void MainMenuScene::processFirebaseEvents() {
    const std::string userId = FirebaseHelper::getUserId();
    for (const ConfFirebaseEvent& event : FirebaseHelper::getEvents()) {
        // The user id is part of the hash, so two players on one device have separate counts for
        // the same event.
        const uint32_t id = crc28(event.uuid + userId);
        if (!isMeantFor(event, userId) || check_event_processed(id)) continue;
        // Counted before it is applied, so a second entry with the same uuid in this list is
        // already measured against the raised count. An event of an unknown type is counted too,
        // although apply does nothing for it.
        Game::getInstance().getLimits().inc({LimitKind::RemoteEvent, id});
        apply(event, *_stack);
    }
}

}  // namespace game
