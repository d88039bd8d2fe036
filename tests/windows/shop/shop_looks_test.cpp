// Every shop and reward window, filled from the packed content.
#include "engine/widgets/list_view.h"
#include "meta/game_helpers.h"
#include "records/economy/billing.h"
#include "services/billing/billing.h"
#include "support/windows/window_test.h"
#include "windows/shop/bank_wnd.h"
#include "windows/shop/daily_gift_wnd.h"
#include "windows/shop/daily_wnd.h"
#include "windows/shop/gift_wnd.h"
#include "windows/shop/goods.h"
#include "windows/shop/item_from_shop_window.h"
#include "windows/shop/purchase_complete_wnd.h"
#include "windows/shop/rewards_wnd.h"
#include "windows/shop/shop_lives_wnd.h"
#include "windows/shop/shop_wnd.h"
#include "windows/shop/upper_bar_wnd.h"

namespace game {
namespace {

/// Under the currency bar, as in the main menu.
class ShopLooks : public support::WindowLooksTest {
protected:
    // Two of five lives are held, so the windows are drawn with something to refill unless a test
    // raises the count.
    ShopLooks() {
        hold(kGold, 12450);
        hold(kMaterial, 380);
        hold(kLifeMax, 5);
        hold(kLife, 2);
        state().getWorld().player.energy_regen_time = support::kStartTime;
        stage.add(UpperBarWnd::create());
    }

    // Closes the window and settles, so that the next one in the same test is drawn without it.
    // Stock and limits stay as they are and carry over.
    void present(WindowCore* window, const std::string& name) {
        show(window);
        expectPresentable(name);
        window->onClose();
        settle();
    }
};

TEST_P(ShopLooks, Bank) {
    hold(kUnlimitedLives, 1);
    present(BankWnd::create(), "bank");
}

TEST_P(ShopLooks, Shop) {
    // Kept open instead of going through present, because the same window is looked at twice, at
    // the top and at the end of its list.
    ShopWnd* shop = show(ShopWnd::create());
    expectPresentable("shop");
    for (engine::Node* child : shop->getContent()->getChildren()) {
        // Only direct children of the content are searched, so a list nested deeper would stay at
        // its top.
        if (auto* list = dynamic_cast<engine::ListView*>(child)) list->setScrollOffset(10000);
    }
    expectPresentable("shop_end");
}

TEST_P(ShopLooks, LivesShop) {
    host.video.cached = true;
    present(ShopLivesWnd::create(), "lives");
    // The limit makes the video row wait. It is still counted in the third look, where the lives
    // are full as well.
    state().getLimits().inc({LimitKind::LifeVideo});
    present(ShopLivesWnd::create(), "lives_waiting");
    hold(kLife, 5);
    present(ShopLivesWnd::create(), "lives_full");
}

TEST_P(ShopLooks, Receipts) {
    // Covers the different contents of a receipt: one picture, two pictures, a box that keeps its
    // content hidden, and lives.
    present(ItemFromShopWindow::create(&requireStock("@boosters/booster_hand_pack5")), "bought_one");
    present(ItemFromShopWindow::create(&requireStock("@boosters/hammer_gloves_pack")), "bought_two");
    present(ItemFromShopWindow::create(&requireStock("@boosters/surprise_small")), "bought_box");
    present(ItemFromShopWindow::create(&requireStock("@resource/life_max")), "bought_lives");
    // Looks the pack up by its id in the packed billing, so renaming it there breaks this look.
    present(PurchaseCompleteWnd::create(billing_find_item_conf("gold_bag")), "paid");
    present(GiftWnd::create(requireStock("@resource/life").image, 3), "gift");
}

TEST_P(ShopLooks, DailyGift) {
    // The first, a middle and the last day: nothing passed yet, both kinds of neighbour, and
    // nothing left to come.
    for (uint32_t day : {1, 3, 5}) present(DailyGiftWnd::create(day), "day" + std::to_string(day));
}

TEST_P(ShopLooks, QuestsAndTrophies) {
    const auto chapters = GameHelpers::getChapters();
    DailyQuestsManager::Quests quests(3);
    for (uint32_t index = 0; index < quests.size(); ++index) {
        quests[index].type = EnumTypeDailyTask::WinLevel;
        // The middle quest pays 2 lives and the others 100 gold, so both kinds of reward picture
        // are drawn.
        quests[index].reward_proto_id = index == 1 ? kLife : kGold;
        quests[index].reward_value = index == 1 ? 2 : 100;
        // Each quest takes its goal from another chapter, so the content needs at least three of
        // them.
        quests[index].goal = chapters.at(index)->levels.back();
        // Statuses 0, 1 and 2 give each row a different state.
        quests[index].status = index;
    }
    state().getDailyQuestsManager().load(quests);
    present(DailyWnd::create(), "quests");

    hold(GameHelpers::getBossTrophy(*chapters[0]), 1);
    // The second chapter is left out, so an unwon cell stands between two won ones.
    hold(GameHelpers::getBossTrophy(*chapters[2]), 1);
    present(RewardsWnd::create(), "trophies");
}

// Parameterised tests need this to run: every test above is repeated for each screen.
INSTANTIATE_ON_EVERY_SCREEN(ShopLooks);

}  // namespace
}  // namespace game
