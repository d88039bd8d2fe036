// The level scene and the debug scene: how a level starts, and which touches and keys reach it.
#include "board/rule.h"
#include "engine/director.h"
#include "engine/input/input.h"
#include "level_test.h"
#include "records/economy/settings.h"
#include "scenes/level/test_scene.h"
#include "support/resources/configs.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using LevelStarts = support::LevelTest;

TEST_F(LevelStarts, OnlyOnceItHasFadedIn) {
    scene = GameScene::create(&level, &chapter, false, 12);
    // The fade is still running after the first second, so the touches and the key below reach a
    // level that has not built its window stack yet.
    showScene(scene, kSceneFadeSeconds);
    stage.run(1);
    const engine::Touch touch;
    // Handed straight to the grid, past the input routing, so the grid itself has to put up with
    // touches this early.
    scene->getGrid().touchesBegan({&touch, 1});
    scene->getGrid().touchesEnded({&touch, 1});
    stage.hitKey(engine::Key::Back);
    EXPECT_EQ(scene->getStackNode(), nullptr);

    stage.run(1);
    // The stack exists once the fade is over, and its emptiness shows that the early back key was
    // dropped, not kept for later.
    EXPECT_THAT(scene->getStackNode()->getChildren(), IsEmpty());
    EXPECT_EQ(hudText("txt_level_num"), "Level 12");
    EXPECT_THAT(sounds.paths(), testing::Contains("sound/music/scene.ogg"));
}

TEST_F(LevelStarts, BehindItsGoalsCard) {
    hold(support::kHammer, 1);
    enter(level);
    stage.run(0.2f);
    // Both the swap and the booster are tried while the card is up. Neither may take effect: the
    // card stays the one open window and the count is still 10 moves at the end.
    player.swap(kThirdRed, kGapInReds);
    grid().selectBooster(&ConfigManager::getInstance().require<ProtoBooster>(support::kHammer));
    EXPECT_THAT(openWindows(), ElementsAre("LevelGoalsWindow"));
    EXPECT_FALSE(grid().view().getRoot()->isVisibleInTree());
    // The lower edge of the top panel is at the upper edge of a 960-high screen, so the panel has
    // yet to slide in.
    EXPECT_GE(screenBox(hudPart("top_panel")).origin.y, 959);

    ASSERT_TRUE(player.waitForTurn());
    settle();
    EXPECT_TRUE(grid().view().getRoot()->isVisibleInTree());
    EXPECT_NEAR(hudPart("top_panel").getPosition().y, 0, 0.01);
    EXPECT_NEAR(hudPart("bottom_panel").getPosition().y, -960, 0.01);
    EXPECT_EQ(board().getMoves(), 10u);
}

// An unknown backdrop, an unknown booster and a zero top score must each leave a gap in the scene
// without stopping play.
TEST_F(LevelStarts, WithoutWhatItsRecordsLack) {
    chapter.level_bg = {ResourceRef::to("backdrops", "nowhere")};
    conf.boosters_in_game = {configId("@boosters/unknown"), support::kHammer};
    // Goals of 50 cannot be met by one match, so `matchReds` finds another turn to play.
    for (const char* kind : {"@chip/green", "@chip/blue", "@chip/yellow", "@chip/red"}) addGoal(kind, 50);
    conf.end_condition.star_3 = 0;
    start();

    EXPECT_TRUE(matchReds());
    EXPECT_FALSE(hudPart("booster1").isVisible());
    EXPECT_TRUE(hudPart("booster2").isVisible());
    // With `star_3` at 0 there is no full score to measure against, and the bar stays empty even
    // after a match has scored.
    EXPECT_EQ(hudPart("progress").getScaleX(), 0);
}

using LevelInput = support::LevelTest;

TEST_F(LevelInput, IgnoresASecondFinger) {
    start();
    engine::Input& input = engine::Input::getInstance();
    // Finger 1 makes a complete swap gesture alone, and the board stays idle.
    input.touchBegan(1, player.locationOf(kThirdRed));
    input.touchMoved(1, player.locationOf(kGapInReds));
    EXPECT_EQ(grid().getState(), GameState::Idle);

    stage.press(player.locationOf(kThirdRed));
    // Lifting finger 1 over the target must not end the drag of the first finger, whose own move
    // then makes the swap.
    input.touchEnded(1, player.locationOf(kGapInReds));
    stage.moveTo(player.locationOf(kGapInReds));
    EXPECT_EQ(grid().getState(), GameState::Busy);
}

TEST_F(LevelInput, AnIdlePlayerIsShownAMove) {
    start();
    const auto isAnyChipMoving = [] {
        const auto& views = grid().view().getObjects();
        return std::any_of(views.begin(), views.end(),
                           [](const auto& entry) { return entry.second->getNumberOfRunningActions() > 0; });
    };
    // The hint gets a window around its configured delay: with a delay of 10 seconds, nothing may
    // move up to 8 and something must by 11.
    stage.run(boardRules().hint_after_sec - 2);
    EXPECT_FALSE(isAnyChipMoving());
    EXPECT_TRUE(stage.runUntil(isAnyChipMoving, 3));
}

TEST_F(LevelInput, TheBackKeyOpensOneSettingsWindowUntilTheLevelEnds) {
    conf.end_condition.moves = 1;
    start();
    stage.hitKey(engine::Key::Back);
    stage.hitKey(engine::Key::Back);
    ASSERT_THAT(scene->getStackNode()->getChildren(), SizeIs(1));

    // The window is removed directly, so the last check cannot be satisfied by one that was
    // already open. `matchReds` then spends the single move and ends the level.
    scene->getStackNode()->removeAllChildren();
    matchReds();
    stage.hitKey(engine::Key::Back);
    EXPECT_THAT(scene->getStackNode()->getChildren(), IsEmpty());
}

TEST_F(LevelInput, ThePauseButtonCoversTheBoard) {
    start();
    settle();
    tap(hudPart("btn_settings"));
    settle();
    // This press and drag would cross two cells of the board if the settings window let touches
    // through.
    stage.press(player.locationOf({0, 0}));
    stage.moveTo(player.locationOf({0, 1}));
    EXPECT_EQ(grid().getState(), GameState::Idle);
}

class DebugScene : public support::LevelTest {
protected:
    static const ConfLevel* playedLevel() {
        const engine::Scene& running = *engine::Director::getInstance().getRunningScene();
        // The cast to a reference throws if the first child of the running scene is something
        // else, so a wrong scene fails here.
        return dynamic_cast<TestScene&>(*running.getChildren().front()).getLevel();
    }

    /// Wins the level, and gives the one that follows it.
    const ConfLevel* playOn() {
        player.waitForTurn();
        matchReds();
        // The finished level is still there after 8 seconds and has been replaced within the next
        // 2. `grid()` is asked again each time, so the second check looks at the new level.
        stage.run(8);
        EXPECT_TRUE(grid().isEnd());
        stage.run(2);
        EXPECT_FALSE(grid().isEnd());
        return playedLevel();
    }
};

TEST_F(DebugScene, CyclesThroughItsListOrRepeatsTheLevel) {
    // Comes before `second` is built from `level`, so that both can be won with one match.
    makeWinnable(1);
    const ConfLevel& second = support::addConfig("@test/second", level);
    auto& debug = support::addConfig<ConfDebug>("@config/debug");
    debug.multiple_levels = {level.id, second.id};
    showScene(TestScene::create(&level), 0);

    EXPECT_EQ(playOn(), &level);
    // The list has no effect until this is set. It then leads from the first entry to the second
    // and wraps round, and an entry that cannot be found makes the current level repeat.
    debug.run_multiple_levels = 1;
    EXPECT_EQ(playOn(), &second);
    EXPECT_EQ(playOn(), &level);
    debug.multiple_levels.back() = configId("@test/unknown");
    EXPECT_EQ(playOn(), &level);

    stage.hitKey(engine::Key::Back);
    EXPECT_TRUE(engine::Director::getInstance().isEnding());
}

}  // namespace
}  // namespace game
