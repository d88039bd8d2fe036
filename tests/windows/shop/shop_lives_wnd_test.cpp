/*
 * Checks the three offers of the lives shop: a refill for gold, unlimited lives from the store and
 * one life for a video. The fixture prepares the video service with an ad ready, and each test
 * then changes lives, gold, clock or connection before opening the window. Gold purchases are
 * finished by the tap, while store and video offers pay when the test calls the matching listener.
 * The video caption is refreshed by frames, so it is read through videoCaption.
 */
#include "windows/shop/shop_lives_wnd.h"

#include "records/economy/shop.h"
#include "services/video_ads.h"
#include "support/windows/shop_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

constexpr const char* kRefill = "item1/btn_buy";
constexpr const char* kUnlimited = "item2/btn_buy";
constexpr const char* kVideo = "item3/btn_buy";

class LivesShop : public support::ShopTest {
protected:
    LivesShop() {
        VideoAdsMediator::init();
        host.video.cached = true;
    }

    void openShop() { show(ShopLivesWnd::create()); }
    bool isActive(const char* button) { return dynamic_cast<EntityNode&>(node(button)).isActive(); }
    VideoListener& video() { return *host.video.getListener(); }

    /// As of the next frame.
    std::string videoCaption() {
        // The caption follows the current state with each frame, so a change made by the test
        // shows up only after a step.
        stage.step();
        return text("item3/txt_price");
    }

    // A reference, so tests can change the goods up to the moment the shop opens.
    std::vector<ConfProduct>& goods = support::editConfig<ProtoShop>("@shop/lives").sections.at(0).goods;
    // A copy taken before the test body, so it keeps the original price even when a test clears
    // the price list.
    const uint32_t price = support::editConfig<ProtoStock>(kLife).price.items[0].amount;
};

TEST_F(LivesShop, ARefillGivesTheMissingLivesForOneFlatPrice) {
    payer() = kPaidMoney;
    openShop();
    // The player holds 2 of 5 lives, so 3 are missing.
    EXPECT_THAT(text("item1/txt_description"), EndsWith(" +3"));
    tap(kRefill);
    tap(kRefill);
    // Spending gold moves a payer on to the next mark at once, before the window has settled.
    EXPECT_EQ(payer(), kSpentGoldSincePaying);
    settle();

    EXPECT_THAT(host.events(), ElementsAre("life restore, resource/life, 3"));
    EXPECT_THAT(sounds.paths(), Contains(support::kBuySound).Times(1));
    EXPECT_THAT(openWindows(), ElementsAre("ItemFromShopWindow"));
    restart();
    EXPECT_EQ(held(kLife), 5u);
    // The price is taken once, neither per life nor per tap.
    EXPECT_EQ(held(kGold), 1000 - price);
}

TEST_F(LivesShop, ShortOfGoldTheBankOpensOnTop) {
    // One coin short must sell nothing and leave both gold and lives as they were.
    hold(kGold, price - 1);
    openShop();
    tap(kRefill);
    settle();
    EXPECT_THAT(openWindows(), ElementsAre("ShopLivesWindow", "BankWindow"));
    EXPECT_EQ(held(kGold), price - 1);
    EXPECT_EQ(held(kLife), 2u);
}

TEST_F(LivesShop, WithFullLivesOrMoreOnlyUnlimitedLivesAreOffered) {
    // Exactly full and above the maximum. The second value guards against a missing amount of 5 -
    // 7 that wraps round.
    for (uint32_t lives : {5, 7}) {
        hold(kLife, lives);
        host.answers["isConnected"] = false;
        openShop();
        EXPECT_THAT(text("item1/txt_description"), EndsWith("lives "));
        // With full lives the caption stays FREE although the game is offline, so the reason for
        // the blocked button is not shown here.
        EXPECT_EQ(videoCaption(), "FREE");
        EXPECT_FALSE(isActive(kRefill));
        EXPECT_FALSE(isActive(kVideo));
        EXPECT_TRUE(isActive(kUnlimited));
        tap("close_btn");
        settle();
    }
}

// The missing lives must be worked out at the tap: the window opened with 2 lives, but by then 5
// or 7 are held.
TEST_F(LivesShop, LivesGainedSinceItOpenedAreNotPaidFor) {
    openShop();
    for (uint32_t lives : {5, 7}) {
        hold(kLife, lives);
        tap(kRefill);
        EXPECT_EQ(held(kGold), 1000u);
        EXPECT_EQ(held(kLife), lives);
    }
    // The refused taps left the window usable, and with 4 lives the refill adds exactly one.
    hold(kLife, 4);
    tap(kRefill);
    EXPECT_EQ(held(kLife), 5u);
}

TEST_F(LivesShop, UnlimitedLivesAreBoughtFromTheStore) {
    openShop();
    EXPECT_EQ(text("item2/txt_price"), "$2");
    tap(kUnlimited);
    EXPECT_THAT(host.events(), ElementsAre(StartsWith("life unlim, life_unlim")));
    EXPECT_THAT(host.calls("store.purchase"), ElementsAre("store.purchase(life_unlim)"));
    // The request alone grants nothing; the unlimited lives come with the listener's success
    // below.
    EXPECT_EQ(held(kUnlimitedLives), 0u);

    Product paid;
    paid.name = "life_unlim";
    host.store.getListener()->onSuccess(paid);
    settle();
    EXPECT_EQ(held(kUnlimitedLives), 1u);
    EXPECT_EQ(held(kGold), 1000u);
    EXPECT_THAT(openWindows(), ElementsAre("ShopLivesWindow"));
}

TEST_F(LivesShop, AVideoCountsWhenItStartsAndPaysWhenItEndsEvenWithoutTheWindow) {
    openShop();
    // Taken after opening, so it covers everything from the tap on the video to the reward.
    const int before = saves();
    tap(kVideo);
    EXPECT_THAT(host.events(), ElementsAre(StartsWith("life rewarded video start, resource/life")));
    video().onVungleStarted();
    settle();
    // The start of the video uses up the limit, so the button is blocked before any life is paid.
    EXPECT_FALSE(isActive(kVideo));
    EXPECT_EQ(held(kLife), 2u);

    tap("close_btn");
    settle();
    // The reward arrives after the window is gone, so it must not depend on the window: 2 lives
    // become 3.
    video().onVungleAdReward("");
    settle();
    EXPECT_EQ(held(kLife), 3u);
    // The life is added in memory, and no save is made for it.
    EXPECT_EQ(saves(), before);
}

TEST_F(LivesShop, TheVideoButtonSaysWhatBlocksIt) {
    const LimitId limit{LimitKind::LifeVideo};
    state().getLimits().inc(limit);
    // Leaves 90 seconds of the limit, which the caption shows as 00:01:30 once nothing else blocks
    // the video.
    wait(GameLimits::getTTL(limit) - 90);
    host.answers["isConnected"] = false;
    host.video.cached = false;
    openShop();
    // All three obstacles are present and are removed one by one, which proves their order:
    // connection first, then a missing ad, then the wait.
    EXPECT_EQ(videoCaption(), "offline");
    host.answers["isConnected"] = true;
    EXPECT_EQ(videoCaption(), "no ads");
    host.video.cached = true;
    EXPECT_EQ(videoCaption(), "00:01:30");
    tap(kVideo);
    EXPECT_THAT(host.calls("video.show"), IsEmpty());

    // One second more than the 90 that remained.
    wait(91);
    EXPECT_EQ(videoCaption(), "FREE");
    tap(kVideo);
    EXPECT_THAT(host.calls("video.show"), SizeIs(1));
}

TEST_F(LivesShop, AVideoLimitStampedWhileTheClockStoodDecadesAheadShowsTheLongestWaitThatFits) {
    whileClockIsAhead([] { state().getLimits().inc({LimitKind::LifeVideo}); });
    openShop();
    // This is 2147483647 seconds, the largest signed 32-bit value: 596523 hours, 14 minutes and 7
    // seconds. A longer wait is cut to it.
    EXPECT_EQ(videoCaption(), "596523:14:07");
}

TEST_F(LivesShop, AThirdProductIsLoggedAndLeavesTheVideoRowAlone) {
    // A third product would fall on item3, which belongs to the video. The tap below must still
    // start a video and cost no gold.
    goods.push_back(goods.front());
    openShop();
    EXPECT_THAT(log.errors(), SizeIs(1));
    tap(kVideo);
    EXPECT_THAT(host.calls("video.show"), SizeIs(1));
    EXPECT_EQ(held(kGold), 1000u);
}

TEST_F(LivesShop, ARowWithoutItsStockOrPriceIsLoggedAndHidden) {
    // Breaks the refill row through its price and the unlimited row through its stock, so each
    // hidden row has its own error.
    support::editConfig<ProtoStock>(kLife).price.items.clear();
    goods.at(1).proto_id = support::kUnknownStock;
    openShop();
    EXPECT_THAT(log.errors(), SizeIs(2));
    EXPECT_FALSE(isShown("item1"));
    EXPECT_FALSE(isShown("item2"));
    EXPECT_TRUE(isShown("item3"));
}

}  // namespace
}  // namespace game
