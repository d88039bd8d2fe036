// The level on every screen, and what it costs to draw.
#include "level_test.h"
#include "support/engine/offscreen.h"

namespace game {
namespace {

constexpr int kMostDrawCallsAtRest = 40;

/// The largest board, with all that the HUD can show.
void fillScreen(support::LevelScene& game) {
    game.setMap({"????????", "????????", "????????", "????????", "????????", "????????", "pyrg????", "rrby????"});
    game.addGoal("@chip/red", 3);
    game.addGoal("@chip/blue", 25);
    game.addGoal("@chip/green", 140);
    game.conf.end_condition.star_1 = 6000;
    game.conf.end_condition.star_2 = 11'000;
    game.conf.end_condition.star_3 = 16'000;
    game.conf.end_condition.moves = 28;
    game.hold(support::kHammer, 12);
    game.hold(support::kSwap, 2);
}

class LevelLooks : public testing::TestWithParam<support::Screen>, public support::LevelScene {
protected:
    LevelLooks() : LevelScene(GetParam()) { fillScreen(*this); }
};

TEST_P(LevelLooks, InPlay) {
    start();
    settle();
    expectPresentable("level_start");
    for (const char* panel : {"top_panel", "bottom_panel"}) {
        const engine::Rect box = screenBox(hudPart(panel));
        const float middle = static_cast<float>(GetParam().height) / 2;
        EXPECT_TRUE(box.origin.y >= middle + 305 || box.origin.y + box.size.height <= middle - 335) << panel;
    }

    matchReds();
    board().addScore(12'000);
    player.tapBooster(support::kHammer);
    stage.run(8);
    expectPresentable("level_booster");
}

TEST_P(LevelLooks, InATutorial) {
    const bool russian = GetParam().language == Language::Russian;
    const std::string advice = russian ? "Поменяй фрукты местами, чтобы собрать три одинаковых в ряд"
                                       : "Swap the fruit to line up three of a kind";
    addTutorialStep({kThirdRed, kGapInReds, {0, 0}, {1, 0}}, advice);
    ConfTutorialStep& smash = addTutorialStep({{4, 4}}, advice);
    smash.booster_use = 1;
    smash.booster = support::kHammer;
    conf.boosters_in_game = {support::kHammer};
    conf.end_condition.destroy_objects.resize(1);
    conf.end_condition.moves = 6;
    start();
    settle();
    expectPresentable("level_tutorial");
    matchReds();
    stage.run(0.3f);
    expectPresentable("level_tutorial_booster");
}

INSTANTIATE_ON_EVERY_SCREEN(LevelLooks);

TEST(LevelFrame, AtRestTakesFewDrawCalls) {
    support::Offscreen gl;
    support::LevelScene game;
    fillScreen(game);
    game.start();
    game.matchReds();
    game.stage.run(3);
    gl.renderRunningScene();
    RecordProperty("draw_calls", gl.renderer().drawCalls());
    EXPECT_LE(gl.renderer().drawCalls(), kMostDrawCallsAtRest);
}

}  // namespace
}  // namespace game
