/*
 * Checks the gold bank and the two receipt windows against a fake store, from the tap on a pack to
 * the gold in the save. Bank tests replace the billing groups in the shared config and then open
 * the window. A tap leaves a recorded store call, and the test itself answers through the store
 * listener. Calls to settle let the answer and the window changes finish before anything is read.
 * The receipt tests run on the plain shop fixture, so the edited groups play no part there.
 */
#include "windows/shop/bank_wnd.h"

#include "records/economy/billing.h"
#include "support/windows/shop_test.h"
#include "windows/shop/gift_wnd.h"
#include "windows/shop/purchase_complete_wnd.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Zero gold leaves the reward list empty, which is how a test makes a pack that the bank must
// reject.
ConfBillingItem pack(const char* id, float price, uint32_t gold) {
    ConfBillingItem item;
    item.id = id;
    item.price = price;
    item.icon = ResourceRef::to("kit", "coins");
    if (gold > 0) item.reward.push_back({kGold, gold});
    return item;
}

class Bank : public support::ShopTest {
protected:
    Bank() {
        groups.assign(2, {});
        groups[0].items = {pack("small", 1.99f, 100)};
        // An extended item sits in the first group so that the row counts prove it stays out of
        // the list: two groups give two rows, not three.
        groups[0].items_ext = {pack("elsewhere", 3, 300)};
        groups[1].items = {pack("large", 5, 700)};
    }

    PurchaseListener& store() { return *host.store.getListener(); }

    static Product product(const char* name, const char* price = "") {
        Product made;
        made.name = made.id = name;
        made.price = price;
        return made;
    }

    // A reference into the live config, bound before the constructor body runs, so each edit is
    // seen by windows created afterwards.
    std::vector<ConfBillingGroup>& groups = support::editConfig<ConfBilling>("@config/billing").groups;
};

TEST_F(Bank, ListsThePacksOfAllGroupsWithTheirPricesAndBadges) {
    groups[1].items[0].bonus = 20;
    groups[1].items[0].hit = 1;
    // Only the large pack gets a store price. The small one has no matching product and falls back
    // to the config price with a dollar sign.
    host.store.products = {product("large", "4,99 EUR")};
    store().onProductRequestSuccess(host.store.products);
    // The product answer is handled on the main thread, so the queue is drained before the window
    // reads the prices.
    support::drainMainThread();
    BankWnd& bank = *show(BankWnd::create());

    ASSERT_THAT(listOf(bank).getItems(), SizeIs(2));
    EXPECT_EQ(rowText(bank, 0, "txt_amount_center"), "100");
    EXPECT_EQ(rowText(bank, 0, "txt_price_center"), "$ 1.99");
    EXPECT_THAT(rowText(bank, 1, "txt_price_center"), HasSubstr("4,99 EUR"));
    EXPECT_EQ(rowText(bank, 1, "txt_discount"), "+20%");
    for (const char* badge : {"label_red", "label_hit"}) {
        EXPECT_FALSE(rowPart(bank, 0, badge).isVisible());
        EXPECT_TRUE(rowPart(bank, 1, badge).isVisible());
    }
}

TEST_F(Bank, APackWithoutARewardIsLoggedAndLeftOut) {
    groups[0].items = {pack("hollow", 1, 0)};
    // The pack of the second group is the one row that remains.
    EXPECT_THAT(listOf(*show(BankWnd::create())).getItems(), SizeIs(1));
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("hollow")));
}

TEST_F(Bank, APackIsGrantedAndSavedOnlyWhenTheStoreSaysItIsPaid) {
    BankWnd& bank = *show(BankWnd::create());
    tap(rowPart(bank, 1, "btn_buy"));
    settle();
    EXPECT_THAT(host.calls("store.purchase"), ElementsAre("store.purchase(large)"));
    // Asking the store must not pay anything yet, so the starting 1000 gold is untouched.
    EXPECT_EQ(held(kGold), 1000u);

    store().onSuccess(product("large"));
    settle();
    // Compares addresses, so the navigator has to be given the item of the config itself and not a
    // copy.
    EXPECT_THAT(navigator.purchases, ElementsAre(&groups[1].items[0]));
    EXPECT_THAT(openWindows(), ElementsAre("BankWindow"));
    restart();
    // 1000 held plus 700 from the pack, read after a restart so that gold which was not saved
    // would be missed.
    EXPECT_EQ(held(kGold), 1700u);
    EXPECT_EQ(payer(), kPaidMoney);
}

TEST_F(Bank, EveryTapAsksTheStoreAndOnlyAFailureIsShown) {
    BankWnd& bank = *show(BankWnd::create());
    tap(rowPart(bank, 0, "btn_buy"));
    // No settle between the taps: the bank does not block a second request while the first is
    // unanswered.
    tap(rowPart(bank, 0, "btn_buy"));
    EXPECT_THAT(host.calls("store.purchase"), SizeIs(2));
    store().onCanceled(product("small"));
    settle();
    // A cancel is the player's own choice and passes without an error window, unlike the failure
    // below.
    EXPECT_THAT(navigator.errors, IsEmpty());

    tap(rowPart(bank, 0, "btn_buy"));
    store().onFailure(product("small"), "declined");
    settle();
    EXPECT_THAT(navigator.errors, SizeIs(1));
    EXPECT_EQ(held(kGold), 1000u);
    EXPECT_EQ(payer(), kNeverPaid);
}

TEST_F(Bank, TheVideoRowGoesOnTopAndSellsNothing) {
    BankWnd& bank = *show(BankWnd::create());
    bank.insertVideoItem(&listOf(bank));
    EXPECT_EQ(rowText(bank, 0, "txt_price_center"), "free");
    // The large pack was row 1 and moves to row 2, because the video row is inserted at index 0.
    EXPECT_EQ(rowText(bank, 2, "txt_amount_center"), "700");
    tap(rowPart(bank, 0, "btn_free"));
    EXPECT_THAT(host.calls("store.purchase"), IsEmpty());
}

TEST_F(Bank, AnEmptyBankStillCloses) {
    groups.clear();
    show(BankWnd::create());
    tap("close_btn");
    settle();
    EXPECT_THAT(openWindows(), IsEmpty());
}

using Receipt = support::ShopTest;

TEST_F(Receipt, APurchaseShowsItsFirstRewardAndKeepsAGiftOffTheStack) {
    // The window is created from the address of this item, so the item is kept alive until the end
    // of the test.
    ConfBillingItem item = pack("mixed", 1, 500);
    item.reward.push_back({support::kHammer, 2});
    push(PurchaseCompleteWnd::create(&item));
    // Read before settle, so the sound has to come with the push and not with a later frame.
    EXPECT_THAT(sounds.paths(), ElementsAre(support::kBuySound));
    settle();
    EXPECT_EQ(text("txt_gold_amount"), "500");
    EXPECT_EQ(dynamic_cast<EntityNode&>(node("icon")).getFitHash(), item.icon.hash);
    // The push is refused while the receipt is open, and push reports that by returning false.
    EXPECT_FALSE(stack->push(GiftWnd::create(item.icon, 1)));

    tap("btn_get");
    settle();
    EXPECT_THAT(openWindows(), IsEmpty());
    // The receipt shows 500 gold but adds none: paying is left to the purchase itself.
    EXPECT_EQ(held(kGold), 1000u);
}

TEST_F(Receipt, AGiftSoundsButAPlainPictureAndAmountDoesNot) {
    const ResourceRef heart = ResourceRef::to("kit", "heart");
    // Creating the plain window from a picture and an amount is silent, so the sound heard further
    // down belongs to the gift.
    ASSERT_TRUE(PurchaseCompleteWnd::create(heart, 7));
    EXPECT_THAT(sounds.paths(), IsEmpty());

    show(GiftWnd::create(heart, 1));
    EXPECT_THAT(sounds.paths(), Contains(support::kBuySound));
    EXPECT_EQ(text("txt_gold_amount"), "1");
    EXPECT_TRUE(pictures(node("icon"), kLife));
}

}  // namespace
}  // namespace game
