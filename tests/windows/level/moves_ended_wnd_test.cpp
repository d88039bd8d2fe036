/*
 * Drives the offer made when the moves run out: a video earns two moves, 200 gold buys five, and
 * declining leads to the fail window. The fixture's callbacks append 2 or 5 to one shared list,
 * which shows both which way paid and how often. A video takes two calls, startVideo to open the
 * offer and report the start, then finishVideo to report the reward, and tests act between them to
 * check what happens when the offer changes meanwhile.
 */
#include "windows/level/moves_ended_wnd.h"

#include "services/firebase_helper.h"
#include "services/video_ads.h"
#include "small_chapter.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Counters = std::vector<uint32_t>;

class MovesOffer : public support::LevelWindowTest {
protected:
    void offer(uint32_t score = 0, const Counters& left = {}, const Counters& atStart = {}) {
        // The first callback belongs to the video and the second to the purchase; swapping them
        // would make the recorded numbers lie.
        show(MovesEndedWnd::create([this] { moves.push_back(2); }, [this] { moves.push_back(5); }, &level(1), &goals,
                                   left, atStart, 1, 1, std::vector<StockAmount>{}, score, false));
    }

    void startVideo() {
        // Must be set before the tap, because without a cached video the button only says "no
        // ads".
        host.video.cached = true;
        offer();
        tap("btn_watch");
        host.video.getListener()->onVungleStarted();
    }

    void finishVideo() {
        host.video.getListener()->onVungleAdReward("");
        // Runs whatever the listener left for the main thread, so that callers can check the
        // result straight away.
        support::drainMainThread();
    }

    void SetUp() override { VideoAdsMediator::init(); }

    /// "met", or the counter of a goal that was missed.
    std::string progress(const std::string& slot) {
        // Exactly one of the two marks may show; both or neither fails the calling test here.
        EXPECT_NE(isShown(slot + "/complete"), isShown(slot + "/fail"));
        return isShown(slot + "/txt_counter") ? text(slot + "/txt_counter") : "met";
    }

    std::vector<int> moves;
};

TEST_F(MovesOffer, ShowsHowFarEachGoalHasCome) {
    for (const char* picture : {"red", "blue", "weed1"}) addGoal(picture);
    // Counters hold what is left, so 3 of 10 left reads "7/10". With 14 left of 8 the difference
    // would be negative, and "0/8" is expected instead. The score goal follows in the fourth slot
    // with 1000 - 700 = 300 points missing.
    offer(700, {3, 0, 14}, {10, 5, 8});
    EXPECT_EQ(progress("goal1"), "7/10");
    EXPECT_EQ(progress("goal2"), "met");
    EXPECT_EQ(progress("goal3"), "0/8") << "the weeds have spread";
    EXPECT_EQ(progress("goal4"), "300");
    EXPECT_EQ(pictureIn("goal2/icon"), ResourceRef::symbolId("chips", "blue"));
}

TEST_F(MovesOffer, MeetsTheScoreGoalOnlyWithTheFirstStar) {
    for (const auto& [score, shown] : {std::pair{0, "1000"}, {999, "1"}, {1000, "met"}}) {
        offer(score);
        EXPECT_EQ(progress("goal1"), shown);
        EXPECT_FALSE(isShown("goal2"));
        EXPECT_EQ(node("goal1").getPosition().x, 320);
        // Clears the old offer so that the next round's lookups find the new one.
        stack->removeAllChildren();
    }
}

TEST_F(MovesOffer, SellsFiveMovesOnce) {
    // Enough for two purchases at 200 each, so the 200 left over proves that the second tap bought
    // nothing.
    hold(kGold, 400);
    state().noteMoneyPaid();
    offer();
    tap("btn_buy");
    tap("btn_buy");
    tap("close_btn");
    settle();
    EXPECT_THAT(moves, ElementsAre(5));
    EXPECT_EQ(held(kGold), 200u);
    EXPECT_EQ(state().getWorld().player.payer, kSpentGoldSincePaying);
    EXPECT_EQ(events("buy 5 moves for gold"), 1);
    EXPECT_THAT(openWindows(), IsEmpty());
}

TEST_F(MovesOffer, WaitsBeneathTheBankForOneWhoCannotPay) {
    // One gold short of the price.
    hold(kGold, 199);
    offer();
    tap("btn_buy");
    settle();
    EXPECT_THAT(openWindows(), ElementsAre("MovesEndedWindow", "BankWindow"));
    EXPECT_THAT(moves, IsEmpty());
    EXPECT_EQ(held(kGold), 199u);
}

TEST_F(MovesOffer, DecliningCountsOneFailure) {
    offer();
    stage.tap({5, 5});
    EXPECT_EQ(touchesBeneath, 0);
    const engine::Node& close = node("close_btn");
    tap(close);
    tap(close);
    settle();
    EXPECT_THAT(openWindows(), ElementsAre("FailWindow"));
    EXPECT_EQ(state().getGameData().world.at(0).collections.levels.at(0).fail, 1u);
}

TEST_F(MovesOffer, SaysWhyThereIsNoVideo) {
    // The limit is keyed by level as well, so the wait applies to this level's video.
    const LimitId limit{FirebaseHelper::getVideoTimeoutLimit().id, level(1).id};
    const auto caption = [this] {
        stage.step();
        return text("btn_watch/btn_text");
    };
    host.answers["isConnected"] = false;
    offer();
    EXPECT_EQ(caption(), "offline");
    host.answers["isConnected"] = true;
    EXPECT_EQ(caption(), "no ads");

    host.video.cached = true;
    state().getLimits().inc(limit);
    // Leaves 125 seconds of the limit, which the caption shows as 2 minutes 5 seconds.
    wait(GameLimits::getTTL(limit) - 125);
    EXPECT_EQ(caption(), "00:02:05");
    tap("btn_watch");
    EXPECT_THAT(host.events(), IsEmpty());

    // One second more than the 125 that were left.
    wait(126);
    EXPECT_EQ(caption(), "FREE");
    tap("btn_watch");
    EXPECT_EQ(events("rewarded video start"), 1);
}

TEST_F(MovesOffer, AVideoLimitStampedWhileTheClockStoodDecadesAheadShowsTheLongestWaitThatFits) {
    whileClockIsAhead([] { state().getLimits().inc({FirebaseHelper::getVideoTimeoutLimit().id, level(1).id}); });
    host.video.cached = true;
    offer();
    stage.step();
    // 596523 h, 14 min and 7 s make 2147483647 seconds, the largest signed 32-bit value.
    EXPECT_EQ(text("btn_watch/btn_text"), "596523:14:07");
}

TEST_F(MovesOffer, CountsAVideoWhenItStartsAndPaysWhenItEnds) {
    startVideo();
    // The limit is already used up at the start, before any moves are paid, so breaking off the
    // video would not give another try.
    EXPECT_TRUE(state().getLimits().reached({FirebaseHelper::getVideoTimeoutLimit().id, level(1).id}));
    EXPECT_THAT(moves, IsEmpty());
    finishVideo();
    settle();
    EXPECT_THAT(moves, ElementsAre(2));
    EXPECT_THAT(openWindows(), IsEmpty());
}

TEST_F(MovesOffer, AVideoPaysNothingOnceItsOwnOfferHasGone) {
    hold(kGold, 200);
    startVideo();
    // Buying closes the first offer while its video still plays. The reward then arrives with a
    // second offer open and must not be credited to it, though the completion event is still sent.
    tap("btn_buy");
    settle();
    offer();
    finishVideo();
    settle();
    EXPECT_THAT(moves, ElementsAre(5));
    EXPECT_THAT(openWindows(), ElementsAre("MovesEndedWindow"));
    EXPECT_EQ(events("rewarded video complete"), 1);
}

class MovesOfferLooks : public support::LevelWindowLooksTest {
protected:
    void offer(const Counters& left, const Counters& atStart) {
        hold(kGold, 480);
        show(MovesEndedWnd::create(nullptr, nullptr, &level(1), &goals, left, atStart, 1, 1, std::vector<StockAmount>{},
                                   640, false));
    }
};

TEST_P(MovesOfferLooks, WithMoreGoalsThanSlots) {
    host.video.cached = true;
    for (const char* picture : {"red", "ice1", "honey_jar", "weed1"}) addGoal(picture);
    offer({14, 0, 1, 5}, {120, 18, 3, 45});
    expectPresentable("moves_ended");
}

TEST_P(MovesOfferLooks, WithoutAVideo) {
    addGoal("blue");
    offer({4}, {25});
    expectPresentable("moves_ended_grey");
}

INSTANTIATE_ON_EVERY_SCREEN(MovesOfferLooks);

}  // namespace
}  // namespace game
