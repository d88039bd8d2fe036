/*
 * Checks the main shop and the window that shows what was bought. The fixture empties the packed
 * shop, and tests build their own stock with sell or sellPack, which add it to the last section.
 * After that openShop creates the window, and buy taps a row by its index. Purchases are judged by
 * stock, open windows and events, with a restart where the save matters. The last test uses the
 * plain fixture instead, because it needs the packed shop untouched.
 */
#include "windows/shop/shop_wnd.h"

#include "records/economy/boosters.h"
#include "support/resources/configs.h"
#include "support/windows/shop_test.h"
#include "windows/shop/goods.h"
#include "windows/shop/item_from_shop_window.h"

namespace game {
namespace {

using support::kHammer;
using support::kSwap;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kPack = "@boosters/hammer_gloves_pack";

// A chance of 1 out of 1, so the reward is paid on every roll.
ConfReward sure(ConfigId stock, uint32_t amount) {
    ConfReward reward;
    reward.p = reward.p_max = 1;
    reward.proto_id = stock;
    reward.amount = amount;
    return reward;
}

/// Starts with an empty shop.
class Shop : public support::ShopTest {
protected:
    // The section is called all because the shop lists no other kind, and sell needs a section to
    // add to.
    Shop() {
        sections.clear();
        addSection("all");
    }

    void addSection(const char* id) { sections.emplace_back().id = id; }
    // Goes to the section added last, so addSection must come before the goods meant for it.
    void list(ConfigId stock) { sections.back().goods.emplace_back().proto_id = stock; }

    template <class T>
    T& sell(const char* name, uint32_t price) {
        T& stock = support::addConfig<T>(name);
        stock.name = name;
        stock.image = ResourceRef::to("kit", "gift");
        stock.price.items.push_back({kGold, price});
        // The row index used by buy and rowPart follows the order of these calls within a section.
        list(stock.id);
        return stock;
    }

    /// Three hammers and two gloves.
    ProtoStockPackage& sellPack(uint32_t price, uint32_t discount = 0, const char* name = kPack) {
        auto& pack = sell<ProtoStockPackage>(name, price);
        pack.discount = discount;
        // The outer reward pays nothing itself and merely carries the parts, which are all given
        // together.
        pack.reward = sure(0, 0);
        pack.reward.all = {sure(kHammer, 3), sure(kSwap, 2)};
        return pack;
    }

    void openShop() { shop = show(ShopWnd::create()); }
    // Needs openShop first, since shop is null until then.
    void buy(size_t row) { tap(rowPart(*shop, row, "btn_buy")); }

    std::vector<ConfShopSection>& sections = support::editConfig<ProtoShop>("@shop/main").sections;
    ShopWnd* shop = nullptr;
};

TEST_F(Shop, APurchaseTakesTheReducedPriceGivesTheGoodsAndSaves) {
    // A quarter off 200 leaves 150, so 1000 gold becomes 850. The event still reports the list
    // price of 200.
    sellPack(200, 25);
    payer() = kPaidMoney;
    openShop();
    buy(0);
    EXPECT_EQ(payer(), kSpentGoldSincePaying);
    settle();

    EXPECT_THAT(openWindows(), ElementsAre("ItemFromShopWindow"));
    EXPECT_THAT(sounds.paths(), Contains(support::kBuySound).Times(1));
    EXPECT_THAT(host.events(), ElementsAre("buy item, boosters/hammer_gloves_pack, 200"));
    restart();
    EXPECT_EQ(held(kGold), 850u);
    EXPECT_EQ(held(kHammer), 3u);
    EXPECT_EQ(held(kSwap), 2u);
    EXPECT_EQ(payer(), kPaidMoney) << "The mark waits for the next save";
}

TEST_F(Shop, ADiscountIsRoundedDownAndShowsTheListPrice) {
    // The reduction is rounded down, not the price: 101 * 33 / 100 gives 33, and 101 - 33 leaves
    // 68.
    sellPack(101, 33, "@a");
    sellPack(200, 100, "@b");
    sellPack(200, 0, "@c");
    // 50000000 * 90 is 4500000000, more than 32 bits can hold, so the reduction needs a wider type
    // on the way to 45000000.
    sellPack(50'000'000, 90, "@d");
    sellPack(200, 150, "@e");
    openShop();
    EXPECT_EQ(rowText(*shop, 0, "txt_price"), "68");
    EXPECT_EQ(rowText(*shop, 3, "txt_price"), "5000000") << "A large price must not overflow its reduction";
    EXPECT_EQ(rowText(*shop, 0, "txt_old_price"), "101");
    EXPECT_EQ(rowText(*shop, 1, "txt_price"), "0");
    EXPECT_EQ(rowText(*shop, 4, "txt_price"), "0") << "A discount above 100 must not wrap the price round";
    for (const char* part : {"txt_old_price", "old_price_mark"}) {
        EXPECT_TRUE(rowPart(*shop, 0, part).isVisible());
        // Without a discount there is no old price to strike out.
        EXPECT_FALSE(rowPart(*shop, 2, part).isVisible());
    }
    // The row with 100 percent off costs nothing but still gives its goods.
    buy(1);
    EXPECT_EQ(held(kGold), 1000u);
    EXPECT_EQ(held(kHammer), 3u);
}

TEST_F(Shop, OneCoinShortOpensTheBankAndTheExactPriceBuys) {
    sellPack(1001);
    openShop();
    buy(0);
    // A second tap must not put another bank on top of the first.
    buy(0);
    settle();
    EXPECT_THAT(openWindows(), ElementsAre("ShopWindow", "BankWindow"));
    EXPECT_EQ(held(kGold), 1000u);
    EXPECT_EQ(held(kHammer), 0u);

    // Closes the bank, which leaves the same shop window open beneath it, so shop is still valid
    // for the next purchase.
    tap("close_btn");
    settle();
    hold(kGold, 1001);
    buy(0);
    EXPECT_EQ(held(kGold), 0u);
    EXPECT_EQ(held(kHammer), 3u);
}

TEST_F(Shop, ASecondTapWhileItClosesBuysNothing) {
    sellPack(100);
    openShop();
    buy(0);
    // There is no settle in between, so the tap reaches a shop that is already closing. 800 gold
    // would mean that it sold twice.
    buy(0);
    EXPECT_EQ(held(kGold), 900u);
}

TEST_F(Shop, AMysteryBoxPaysItsRollAndShowsNothingOfIt) {
    auto& box = sell<ProtoMysteryBox>("@box", 100);
    box.reward = sure(0, 0);
    // One of the two is picked by chance, so the test below counts hammers and gloves together and
    // expects a total of 1.
    box.reward.one_of = {sure(kHammer, 1), sure(kSwap, 1)};
    openShop();
    EXPECT_FALSE(rowPart(*shop, 0, "booster_icon_1").isVisible());
    buy(0);
    settle();
    EXPECT_EQ(held(kGold), 900u);
    EXPECT_EQ(held(kHammer) + held(kSwap), 1u);
    EXPECT_FALSE(isShown("icon1"));
    EXPECT_EQ(text("txt_name"), "");
    EXPECT_THAT(host.events(), IsEmpty());
}

TEST_F(Shop, BoostersAndOtherClassesSellNothing) {
    sell<ProtoBooster>("@cheap", 100);
    // Derived from the booster class but not treated as one: its row has no name, and its tap does
    // nothing although 5000 is more than the player holds.
    sell<ProtoBoosterHammer>("@derived", 5000);
    sell<ProtoBooster>("@dear", 5000);
    openShop();
    EXPECT_EQ(rowText(*shop, 1, "txt_name"), "");
    // Affordable, yet no gold is taken and no window opens.
    buy(0);
    buy(1);
    settle();
    EXPECT_THAT(openWindows(), ElementsAre("ShopWindow"));
    // A plain booster does get the gold check, so the dear one opens the bank.
    buy(2);
    EXPECT_THAT(openWindows(), ElementsAre("ShopWindow", "BankWindow"));
    EXPECT_EQ(held(kGold), 1000u);
}

TEST_F(Shop, OnlySectionsCalledAllAreListedAndALaterOneComesFirst) {
    sellPack(1, 0, "@a");
    addSection("sale");
    sellPack(1, 0, "@b");
    addSection("all");
    sellPack(1, 0, "@c");
    openShop();
    ASSERT_THAT(listOf(*shop).getItems(), SizeIs(2));
    // Sections are put in front as they are read, so the later one comes first. The sale section
    // is skipped.
    EXPECT_EQ(rowText(*shop, 0, "txt_name"), "@c");
    EXPECT_EQ(rowText(*shop, 1, "txt_name"), "@a");
}

TEST_F(Shop, WhatLacksItsDataIsLoggedAndSkipped) {
    list(support::kUnknownStock);
    sellPack(1, 0, "@priceless").price.items.clear();
    // Pictures keep the place of their part: the unknown first part leaves place 1 empty, and the
    // gloves stay in place 2.
    sellPack(1).reward.all = {sure(support::kUnknownStock, 1), sure(kSwap, 1), sure(kHammer, 1)};
    openShop();
    ASSERT_THAT(listOf(*shop).getItems(), SizeIs(1));
    EXPECT_FALSE(rowPart(*shop, 0, "booster_icon_1").isVisible());
    EXPECT_TRUE(pictures(rowPart(*shop, 0, "booster_icon_2"), kSwap));
    EXPECT_THAT(log.errors(), SizeIs(3));
    EXPECT_THAT(log.errors(), Contains(HasSubstr("@priceless")));
}

TEST_F(Shop, AMissingShopStopsTheGameByName) {
    // Puts a config of another class under the shop's name, so the lookup for a shop finds nothing
    // it can use.
    support::addConfig<ProtoStock>("@shop/main");
    // A death test runs the statement in a child process and matches the message it prints, so the
    // test run itself survives.
    EXPECT_DEATH(ShopWnd::create(), "ASSERT.*@shop/main");
}

TEST_F(Shop, ARowTakesATapOnlyOnceItIsScrolledIntoTheList) {
    const ConfigId pack = sellPack(100).id;
    // Eight rows of the same pack, more than the list can show at once.
    for (int row = 0; row < 7; ++row) list(pack);
    openShop();
    // The button is within the screen but below the visible part of the list, so the refusal comes
    // from the list's bounds and not from a tap that missed the screen.
    ASSERT_GT(screenBox(rowPart(*shop, 4, "btn_buy")).center().y, 0);
    buy(4);
    EXPECT_EQ(held(kGold), 1000u);

    const engine::Vec2 grip = screenBox(rowPart(*shop, 3, "btn_buy")).center();
    // The drag begins on a buy button, and it must scroll the list without counting as a tap on
    // that button.
    stage.drag(grip, grip + engine::Vec2{0, 200}, 2);
    settle();
    EXPECT_EQ(held(kGold), 1000u);
    buy(4);
    EXPECT_EQ(held(kGold), 900u);
}

using Bought = Shop;

TEST_F(Bought, TwoPicturesStandSideBySide) {
    show(ItemFromShopWindow::create(&sellPack(100)));
    EXPECT_TRUE(pictures(node("icon1"), kHammer));
    EXPECT_TRUE(pictures(node("icon2"), kSwap));
    // A lone picture is centred at 320, so a value below 300 shows that the first one has moved
    // aside for the second.
    EXPECT_LT(screenBox(node("icon1")).center().x, 300);
}

TEST_F(Bought, ATapOnTheCardDoesNotReachTheMapBeneath) {
    show(ItemFromShopWindow::create(&sellPack(100)));
    tap("txt_name");
    // The window has to swallow touches on its card even where no button lies.
    EXPECT_EQ(touchesBeneath, 0);
}

TEST_F(Bought, ALonePictureIsCentredAndOnlyPackagesAndBoostersAreReported) {
    ProtoStockPackage& pack = sellPack(100);
    // Drops the gloves, so that one picture remains and must be centred.
    pack.reward.all.pop_back();
    auto& booster = sell<ProtoBooster>("@boosters/booster_loupe", 0);
    // An empty price list is allowed here and is reported as 0.
    booster.price.items.clear();
    // The list type is written out because the pointers have different types and could not be
    // deduced from the braces.
    for (const ProtoStock* stock : std::initializer_list<const ProtoStock*>{&pack, &booster, expectStock(kLife)}) {
        show(ItemFromShopWindow::create(stock));
        EXPECT_EQ(text("txt_name"), stock->name.c_str());
        EXPECT_NEAR(screenBox(node("icon1")).center().x, 320, 1);
        EXPECT_FALSE(isShown("icon2"));
        tap("btn_get");
        settle();
    }
    // Three windows were shown but two events are expected: the lives are displayed without a
    // report.
    EXPECT_THAT(host.events(),
                ElementsAre("buy item, boosters/hammer_gloves_pack, 100", "buy item, boosters/booster_loupe, 0"));
}

using PackedShop = support::ShopTest;

TEST_F(PackedShop, NothingCostsMoreThanItsBoostersBoughtOneByOne) {
    // Walks the first displayed section of the packed shop, so a change to prices in the content
    // can fail this test.
    for (const ConfProduct& product : sectionsOnDisplay("@shop/main").at(0)->goods) {
        const auto& goods = ConfigManager::getInstance().require<ProtoConsumable>(product.proto_id);
        uint32_t worth = 0;
        for (const StockAmount& part : Stocks::rewardPick(goods.reward)) {
            // Each part counts at the list price of its own stock, so every part needs a price. A
            // pack of 3 hammers and 2 gloves is worth three hammer prices plus two glove prices.
            worth += part.amount * listPrice(*expectStock(part.proto_id))->amount;
        }
        // Compares list prices without any discount, so a pack may not rely on a sale to be worth
        // buying.
        EXPECT_GE(worth, listPrice(goods)->amount) << goods.name.c_str();
    }
}

}  // namespace
}  // namespace game
