// Winning and losing, played by touch.
#include "board/rule.h"
#include "level_test.h"
#include "records/economy/jewelry.h"
#include "services/video_ads.h"
#include "support/resources/configs.h"
#include "windows/menu/settings_wnd.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

/// The back key's, the pause button's and the controller's.
std::vector<StackNode*> stacksOf(GameScene& scene) {
    // The order matters to `giveUp`, which keeps the settings window from the last stack that has
    // one. The HUD's own stacks are recognised by type among its direct children.
    std::vector<StackNode*> stacks{scene.getStackNode(), &support::LevelScene::grid().windows()};
    for (engine::Node* part : support::LevelScene::grid().hud().getChildren()) {
        if (auto* own = dynamic_cast<StackNode*>(part)) stacks.push_back(own);
    }
    return stacks;
}

/// Those that the pause button and the back key have opened, and that are not closing.
int openSettings(GameScene& scene) {
    // A stack adds at most one, so 2 means that the pause button and the back key have both opened
    // their settings. A window on its way out no longer counts, though it is still a child of its
    // stack.
    int open = 0;
    for (const StackNode* stack : stacksOf(scene)) {
        const auto* settings = stack->find<SettingsWnd>();
        open += settings && !settings->isClosing() ? 1 : 0;
    }
    return open;
}

/// The windows of every stack of the level.
std::vector<std::string> levelWindows(GameScene& scene) {
    // Closing windows are listed too, so a comparison with this list also fails on one that
    // lingers. Children that are not windows are passed over.
    std::vector<std::string> names;
    for (const StackNode* stack : stacksOf(scene)) {
        for (const engine::Node* child : stack->getChildren()) {
            if (const auto* window = dynamic_cast<const WindowBase*>(child)) names.emplace_back(window->getLinkid());
        }
    }
    return names;
}

using Winning = support::LevelTest;

TEST_F(Winning, TurnsSpareMovesIntoScoreAndIsSaved) {
    // The swap takes one of the 4 moves, which leaves the 3 that are turned into score below.
    makeWinnable(4);
    // Marks the level as skipped beforehand, so the test can see that a win removes the mark.
    state().getLimits().inc({LimitKind::SkippedLevel, level.id});
    start();
    // Swaps directly because `matchReds` would wait until the closing windows are in, and the
    // moments between the win and the window would be missed.
    player.swap(kThirdRed, kGapInReds);
    ASSERT_TRUE(stage.runUntil([&] { return !events("level complete ").empty(); }));
    // Read as soon as the win is reported, before the spare moves add to the score.
    const uint32_t played = board().getScore();

    // The victory window must hold back while the spare moves are counted: nothing at 1.4 seconds,
    // the window by 1.7.
    stage.run(1.4f);
    EXPECT_THAT(openWindows(), IsEmpty());
    stage.run(0.3f);
    EXPECT_THAT(openWindows(), ElementsAre("VictoryWindow"));
    const uint32_t total = played + 3 * boardRules().move_cost_pts;
    EXPECT_EQ(grid().getScore(), total);
    EXPECT_EQ(hudText("txt_counter"), "0");
    EXPECT_THAT(sounds.paths(), testing::Contains("sound/sfx/moves2score.ogg").Times(3));
    // The win is reported with the score from before the bonus, so the second event ends in
    // `played` and not in `total`.
    EXPECT_THAT(events("level complete "), ElementsAre(EndsWith(", 1"), EndsWith(", " + std::to_string(played))));

    // What follows is read back after a restart, so it must have been saved. Any score from 3 up
    // earns three stars under the thresholds of `makeWinnable`.
    restart();
    EXPECT_TRUE(state().isLevelCompleted(level));
    EXPECT_FALSE(state().isLevelSkipped(level));
    EXPECT_EQ(state().stars4LevelRound(&level, 1), 3u);
    EXPECT_EQ(state().score4LevelRound(&level, 1), total);
}

TEST_F(Winning, CannotBeGivenUpWhileItsSpareMovesCount) {
    makeWinnable(8);
    start();
    player.swap(kThirdRed, kGapInReds);
    // The swap is still being played out, so the level has not been won yet and both ways into the
    // settings work.
    tap(hudPart("btn_settings"));
    stage.hitKey(engine::Key::Back);
    EXPECT_EQ(openSettings(*scene), 2) << "the level goes on beneath them";

    ASSERT_TRUE(stage.runUntil([&] { return !events("level complete ").empty(); }));
    // The win itself closes both settings windows. `openSettings` leaves out those still animating
    // away, hence the wait before the openers are tried again.
    EXPECT_EQ(openSettings(*scene), 0);
    settle();
    tap(hudPart("btn_settings"));
    stage.hitKey(engine::Key::Back);
    EXPECT_EQ(openSettings(*scene), 0);
    stage.run(6);
    EXPECT_THAT(openWindows(), ElementsAre("VictoryWindow"));
}

TEST_F(Winning, PaysOnlyTheHighestStarAndNoJewelry) {
    const uint32_t ring = support::addConfig<ProtoJewelry>("@test/ring").id;
    conf.reward_star_1 = {reward(kGold, 1)};
    conf.reward_star_2 = {reward(kGold, 20), reward(ring, 1), reward(kMaterial, 7)};
    conf.reward_star_3 = {reward(kGold, 300)};
    start();

    // The thresholds are 1, 2 and 3 million, so this makes 1,999,999 points and one star, and a
    // single point more makes the second. The match below adds far too little to reach the third.
    board().addScore(conf.end_condition.star_2 - 1);
    EXPECT_EQ(grid().getCurrentStageStars(), 1u);
    board().addScore(1);
    EXPECT_EQ(grid().getCurrentStageStars(), 2u);
    EXPECT_THAT(grid().getCurrentStarsJewerly(), ElementsAre(StockAmount{ring, 1}));
    matchReds();

    // Gold comes to 20, not 21 or 321, so the rewards of lower stars are not added up. The ring
    // belongs to the same reward but is left out of the payment.
    EXPECT_EQ(held(kGold), 20u);
    EXPECT_EQ(held(kMaterial), 7u);
    EXPECT_EQ(held(ring), 0u);
}

TEST_F(Winning, ShowsItsStoryThenTheChapterRewardThenTheVictory) {
    makeWinnable(1);
    // Two entries still make a single StoryWindow, which opens with the title of the first.
    conf.window_win.resize(2);
    conf.window_win.front().title = "First";
    StarsReward& milestone = chapter.srewards.emplace_back();
    // The chapter holds just this level, and winning it with three stars is what reaches the
    // milestone.
    milestone.stars = 3;
    milestone.reward = {reward(support::kHammer, 2)};
    // A single outcome with the whole probability makes the hammers certain, whichever safe is
    // picked.
    milestone.probability = {1};
    start();
    matchReds();

    // The windows are listed from the bottom up: the story lies on top and is met first, and the
    // victory waits beneath the other two.
    EXPECT_THAT(openWindows(), ElementsAre("VictoryWindow", "SafeGambleWindow", "StoryWindow"));
    EXPECT_EQ(text("txt_title"), "First");
    for (const char* button : {"btn_ok", "s2", "btn_get"}) {
        tap(button);
        stage.run(2);
    }
    EXPECT_THAT(openWindows(), ElementsAre("VictoryWindow"));
    EXPECT_EQ(held(support::kHammer), 2u);
    EXPECT_EQ(held(chapter.token_reward), 1u);

    // The second win has no story left, and the milestone has been paid out already, so the
    // victory comes alone.
    conf.window_win.clear();
    start();
    matchReds();
    EXPECT_THAT(openWindows(), ElementsAre("VictoryWindow"));
}

/// By the pause button, whose settings lie beneath the level's own windows, or by the back key, whose lie above them.
class GivingUp : public testing::TestWithParam<bool>, public support::LevelScene {
protected:
    void giveUp() {
        // The parameter is true for the pause button and false for the back key.
        GetParam() ? tap(hudPart("btn_settings")) : stage.hitKey(engine::Key::Back);
        SettingsWnd* settings = nullptr;
        for (StackNode* levelStack : stacksOf(*scene)) {
            if (auto* found = levelStack->find<SettingsWnd>()) settings = found;
        }
        // A failed assertion leaves this helper alone, not the test that called it, but it keeps
        // the null pointer from being used below.
        ASSERT_TRUE(settings);
        // Gives the window time to come in before its button is tapped.
        stage.run(0.3f);
        tap(*settings->findChildByPath("btn_end"));
    }

    /// The level is given up for good: nothing else opens, now or later, and it stays unwon.
    void expectOnlyTheFailWindow() {
        // Long enough for a victory, an offer or a late card to show up if giving up had not
        // stopped it.
        stage.run(8);
        EXPECT_THAT(levelWindows(*scene), ElementsAre("FailWindow"));
        stage.hitKey(engine::Key::Back);
        EXPECT_EQ(openSettings(*scene), 0);
        EXPECT_FALSE(state().isLevelCompleted(level));
        EXPECT_THAT(events("level complete "), IsEmpty());
    }
};

TEST_P(GivingUp, InMidTurnLeavesTheTurnUnfinishedAndUnwon) {
    makeWinnable(8);
    start();
    // This swap would meet the red goal and win, so giving up has to stop a turn that is already
    // on its way to victory.
    player.swap(kThirdRed, kGapInReds);
    giveUp();
    // The board stays in the middle of its turn: giving up does not let the cascade finish first.
    EXPECT_NE(board().getState(), GridData::State::Idle);
    expectOnlyTheFailWindow();
}

TEST_P(GivingUp, WithABoosterArmedTakesItsCardAway) {
    hold(support::kHammer, 1);
    start();
    player.tapBooster(support::kHammer);
    settle();
    ASSERT_THAT(openWindows(), ElementsAre("BoosterInfoWindow"));
    giveUp();
    expectOnlyTheFailWindow();
    EXPECT_EQ(grid().getArmedBooster(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Openers, GivingUp, testing::Bool(),
                         [](const auto& run) { return run.param ? "PauseButton" : "BackKey"; });

class Losing : public support::LevelTest {
protected:
    void runOutOfMoves() {
        // One move and star thresholds out of reach: the match uses up the move without winning,
        // which brings up the offer.
        conf.end_condition.moves = 1;
        start();
        matchReds();
        ASSERT_THAT(openWindows(), ElementsAre("MovesEndedWindow"));
    }

    /// The turns that the player gets until the offer is back.
    int playExtraMoves() {
        settle();
        // The last turn counts although `playTurn` returns false for it, hence the start at 1.
        // With five extra moves it returns true four times and then false, which gives 1 + 4 = 5.
        int turns = 1;
        while (player.playTurn()) ++turns;
        settle();
        EXPECT_THAT(openWindows(), ElementsAre("MovesEndedWindow"));
        return turns;
    }
};

TEST_F(Losing, DecliningTheOfferFailsTheLevel) {
    runOutOfMoves();
    // A swap behind the offer must not start a turn.
    player.swap({0, 0}, {0, 1});
    EXPECT_EQ(board().getState(), GridData::State::Idle);
    tap("close_btn");
    settle();
    EXPECT_THAT(openWindows(), ElementsAre("FailWindow"));
    EXPECT_FALSE(state().isLevelCompleted(level));
    EXPECT_THAT(events("level complete "), IsEmpty());
}

TEST_F(Losing, GoldBuysFiveMoreMoves) {
    hold(kGold, 250);
    runOutOfMoves();
    tap("btn_buy");
    EXPECT_EQ(playExtraMoves(), 5);
    // The offer costs 200 of the 250 gold.
    EXPECT_EQ(held(kGold), 50u);
}

TEST_F(Losing, TheSettingsOpenAgainWithMoreMoves) {
    hold(kGold, 250);
    runOutOfMoves();
    stage.hitKey(engine::Key::Back);
    // While the offer is open the back key brings up no settings. Both openers have to work again
    // once the level goes on.
    EXPECT_EQ(openSettings(*scene), 0);
    tap("btn_buy");
    settle();
    tap(hudPart("btn_settings"));
    stage.hitKey(engine::Key::Back);
    EXPECT_EQ(openSettings(*scene), 2);
}

TEST_F(Losing, AVideoGivesTwoMoreMoves) {
    VideoAdsMediator::init();
    // Set before the moves run out, so that a video is ready when the offer is made.
    host.video.cached = true;
    runOutOfMoves();
    tap("btn_watch");
    // The test plays the part of the ad service: it reports the start and then the reward through
    // the listener, with no video shown.
    host.video.getListener()->onVungleStarted();
    host.video.getListener()->onVungleAdReward("");
    EXPECT_EQ(playExtraMoves(), 2);
}

TEST_F(Losing, ABoardThatNoShuffleHelpsFailsWithoutAnOffer) {
    setMap({"gyr", "rrb"});
    // Has to follow `setMap`, which fills these places with -1. Once the three reds are gone, g, y
    // and b are left, and three different chips cannot match in any order. The level still has 9
    // moves, so it is not the moves that end it.
    conf.default_generator_places.assign(3, 0);
    start();
    matchReds();
    EXPECT_THAT(openWindows(), ElementsAre("FailWindow"));
}

class BossLevel : public support::LevelTest {
protected:
    BossLevel() {
        chapter.boss_level = level.id;
        prize.name = "Golden comb";
        prize.image = ResourceRef::to("kit", "trophy");
        conf.reward_silent = {reward(prize.id, 1)};
        // The first match ends the level either way. It is a loss as things stand, and a win if
        // the test calls `makeWinnable`.
        conf.end_condition.moves = 1;
    }

    void expectCardToLeadToTheMap() {
        EXPECT_THAT(openWindows(), ElementsAre("StoryWindow"));
        tap("btn_ok");
        settle();
        // Closing the card asks for the menu once, and the window with the level's name waits
        // until the menu has been reached.
        ASSERT_THAT(navigator.menus, SizeIs(1));
        navigator.arriveAtMenu();
        EXPECT_THAT(openWindows(), ElementsAre(testing::HasSubstr("Level")));
    }

    // Declared below the constructor but initialised before its body runs, so the body can fill it
    // in.
    ProtoStock& prize = support::addConfig<ProtoStock>("@test/prize");
};

TEST_F(BossLevel, AWinPaysThePrizeAndRecordsNoProgress) {
    makeWinnable(1);
    start();
    matchReds();
    EXPECT_EQ(text("txt_description"), "Treasure found: Golden comb");
    expectCardToLeadToTheMap();

    restart();
    EXPECT_EQ(held(prize.id), 1u);
    // The prize survives the restart while the level stays uncompleted, so a boss level can pay
    // without counting as progress.
    EXPECT_FALSE(state().isLevelCompleted(level));
}

TEST_F(BossLevel, AWinWithoutANewPrizeGoesStraightToTheMenu) {
    makeWinnable(1);
    hold(prize.id, 1);
    // The first round wins a prize that is already held, the second has no prize at all, since the
    // reward is cleared at the end of the first. Both skip the card, and the menu is asked for
    // once per win.
    for (const size_t wins : {1u, 2u}) {
        start();
        matchReds();
        EXPECT_THAT(openWindows(), IsEmpty());
        EXPECT_THAT(navigator.menus, SizeIs(wins));
        conf.reward_silent.clear();
    }
}

TEST_F(BossLevel, ALossOffersNoMoves) {
    start();
    matchReds();
    // The defeat card comes at once, where an ordinary level would offer more moves.
    EXPECT_EQ(text("txt_title"), "DEFEAT");
    expectCardToLeadToTheMap();
    EXPECT_EQ(held(prize.id), 0u);
}

}  // namespace
}  // namespace game
