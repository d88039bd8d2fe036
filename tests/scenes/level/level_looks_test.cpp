// The level on every screen, and what it costs to draw.
#include "board/rule.h"
#include "level_test.h"
#include "meta/game_helpers.h"
#include "records/board/object_kinds.h"
#include "support/engine/offscreen.h"
#include "support/resources/configs.h"

namespace game {
namespace {

// A ceiling for the test at the end, which also records the highest count it really met.
constexpr int kMostDrawCallsAtRest = 40;

class LevelLooks : public testing::TestWithParam<support::Screen>, public support::LevelScene {
protected:
    /// A large board, with all that the HUD can show.
    LevelLooks() : LevelScene(GetParam()) {
        // The lower left corner keeps the three reds and the gap where `matchReds` expects them,
        // and ? never gives a red, so that match works on the large board too.
        setMap({"????????", "????????", "????????", "????????", "????????", "????????", "pyrg????", "rrby????"});
        addGoal("@chip/red", 3);
        addGoal("@chip/blue", 25);
        addGoal("@chip/green", 140);
        conf.end_condition.star_1 = 6000;
        conf.end_condition.star_2 = 11'000;
        conf.end_condition.star_3 = 16'000;
        conf.end_condition.moves = 28;
        hold(support::kHammer, 12);
        hold(support::kSwap, 2);
    }
};

TEST_P(LevelLooks, InPlay) {
    start();
    settle();
    expectPresentable("level_start");
    for (const char* panel : {"top_panel", "bottom_panel"}) {
        const engine::Rect box = screenBox(hudPart(panel));
        const float middle = static_cast<float>(GetParam().height) / 2;
        // A band of 640 must stay free for the board, from 335 below the middle to 305 above it.
        // On a screen 960 high, a panel has to start at 785 or higher, or end at 145 or lower.
        EXPECT_TRUE(box.origin.y >= middle + 305 || box.origin.y + box.size.height <= middle - 335) << panel;
    }

    matchReds();
    // Passes the second star at 11,000 but not the third at 16,000, so the bar is seen partly
    // filled.
    board().addScore(12'000);
    player.tapBooster(support::kHammer);
    stage.run(8);
    expectPresentable("level_booster");
}

TEST_P(LevelLooks, InATutorial) {
    // The advice is written in the language of the screen, so that its own alphabet and length are
    // what the card has to fit.
    const bool russian = GetParam().language == Language::Russian;
    const std::string advice = russian ? "Поменяй фрукты местами, чтобы собрать три одинаковых в ряд"
                                       : "Swap the fruit to line up three of a kind";
    // The first cell is also the chip to swap, so `kThirdRed` leads. The others are the gap and
    // the two reds beside it.
    addTutorialStep({kThirdRed, kGapInReds, {0, 0}, {1, 0}}, advice);
    // The reference points into the list of steps, so no further step may be added while it is in
    // use.
    ConfTutorialStep& smash = addTutorialStep({{4, 4}}, advice);
    smash.booster_use = 1;
    smash.booster = support::kHammer;
    conf.boosters_in_game = {support::kHammer};
    // Keeps the red goal and drops the blue and green ones set by the constructor.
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

/// Frames taken while the board is busy: the banners, popups, bolts and blasts that cross it.
class BoardInMotionLooks : public testing::TestWithParam<support::Screen>, public support::LevelScene {
protected:
    static constexpr CellPoint kBlueBesideRainbow{3, 0};

    BoardInMotionLooks() : LevelScene(GetParam()) {
        addGoal("@chip/green", 40);
        conf.end_condition.moves = 20;
    }

    /// The bottom row's first strawberry carries the power; a rainbow stands in the gap, beside a blueberry.
    void setPowerMap(std::string_view power) {
        // X stands at the left of the bottom row, beside a plain red and the gap. Moving the third
        // red into the gap lines up all three, which sets off the power that X carries.
        setMap({"????????", "????????", "????????", "????????", "????????", "????????", "pyrg????", "Xrbb????"});
        ConfLegend& entry = conf.legend.emplace_back();
        entry.symbol = "X";
        entry.stacks.emplace_back().stack = {power.empty() ? configId("@chip/multicolor") : strawberryWith(power)};
        // Replaces the bottom row, the last one in the map. The rainbow is now in the gap, with
        // the blueberry of `kBlueBesideRainbow` to its right.
        if (power.empty()) conf.map.back() = "rrXb????";
    }

    /// Some time into the effect, so that it is at its fullest.
    void lookAfterTheSwap(const std::string& name) {
        // The effect begins once the swap has been animated, so that time is waited out first.
        stage.run(Rule::getInstance().conf().swap_duration + kIntoTheEffect);
        expectPresentable(name);
    }

private:
    static constexpr float kIntoTheEffect = 0.3f;

    static uint32_t strawberryWith(std::string_view power) {
        // The power is part of the name, so two powers never share one record.
        const std::string name = "@test/red" + std::string(power);
        auto& composition = support::addConfig<ConfComposition>(name);
        composition.chip = configId("@chip/red");
        composition.powers = {configId(power)};
        return composition.id;
    }
};

TEST_P(BoardInMotionLooks, MidCascade) {
    // The greens of the third row go, and the two strawberries above them fall onto the third.
    setMap({"rbypgbyp", "rypgbypg", "ggbypgby", "rpgbypgb", "ybpgbypg", "pybpgbyp", "bgybpgby", "ypgybpgb"});
    start();
    // The green at {2, 4} rises beside those at {0, 5} and {1, 5}. When the three are gone, the
    // reds of column 0 drop from rows 7 and 6 to 6 and 5, on top of the red in row 4, and that
    // second match brings the combo to 2.
    player.swap({2, 5}, {2, 4});
    ASSERT_TRUE(stage.runUntil([] { return board().getCombo() >= 2; }));
    stage.run(0.1f);
    expectPresentable("level_cascade");
    EXPECT_THAT(sounds.paths(), testing::Contains("sound/sfx/combo1.ogg"));
}

TEST_P(BoardInMotionLooks, MidPower) {
    struct Case {
        std::string_view power;  ///< Empty for the rainbow.
        const char* sound;
    };
    for (const Case& each :
         {Case{"@power/h-line", "sound/sfx/linebolt.ogg"}, Case{"@power/v-line", "sound/sfx/linebolt.ogg"},
          Case{"@power/bomb", "sound/sfx/bomb.ogg"}, Case{"", "sound/sfx/multiblast.ogg"}}) {
        SCOPED_TRACE(each.sound);
        setPowerMap(each.power);
        start();
        // Forgets the sounds of the case before. Both line powers share one sound, so the second
        // could otherwise pass on the sound of the first.
        sounds.clear();
        if (each.power.empty()) {
            // A rainbow needs no row of three: swapping it with a neighbour is enough to set it
            // off.
            player.swap(kGapInReds, kBlueBesideRainbow);
        } else {
            player.swap(kThirdRed, kGapInReds);
        }
        // Takes what follows the slash, so "@power/h-line" is shown as "level_power_h-line".
        const std::string_view name = each.power.empty() ? "multicolor" : each.power.substr(each.power.find('/') + 1);
        lookAfterTheSwap("level_power_" + std::string(name));
        EXPECT_THAT(sounds.paths(), testing::Contains(each.sound));
    }
}

INSTANTIATE_ON_EVERY_SCREEN(BoardInMotionLooks);

/// The cards that end a boss level, with the first chapter's prize.
class BossCardLooks : public testing::TestWithParam<support::Screen>, public support::LevelScene {
protected:
    BossCardLooks() : LevelScene(GetParam()) {
        chapter.boss_level = level.id;
        conf.reward_silent = {reward(GameHelpers::getBossTrophy(*GameHelpers::getChapters().front()), 1)};
        conf.end_condition.moves = 1;
    }
};

TEST_P(BossCardLooks, AfterALossAndAfterAWin) {
    // The loss has to come first, because `makeWinnable` changes the level for good. The loss pays
    // no prize, so the later win still has a new one to show.
    start();
    matchReds();
    expectPresentable("boss_lost");

    makeWinnable(1);
    start();
    matchReds();
    expectPresentable("boss_won");
}

INSTANTIATE_ON_EVERY_SCREEN(BossCardLooks);

TEST(LevelFrame, AtRestTakesFewDrawCallsOnEveryShippedLevel) {
    // Declared before the game and therefore destroyed after it, so the renderer outlives the
    // scene it draws.
    support::Offscreen gl;
    support::LevelScene game;
    int most = 0;
    for (const ConfChapter* chapter : GameHelpers::getChapters()) {
        for (const ConfLevel* level : GameHelpers::getLevels(*chapter)) {
            game.enter(*level);
            // Some turns leave powers on the board, which glow.
            bool goesOn = game.player.waitForTurn();
            // Plays up to six turns and stops early if the level ends. A level that has ended is
            // not measured, since it is no longer a board at rest.
            for (int turn = 0; turn < 6 && goesOn; ++turn) goesOn = game.player.playTurn();
            if (!goesOn) continue;
            game.stage.run(3);
            gl.draw(game.stage.scene());  // In its first frame the level rehearses its effects.
            gl.draw(game.stage.scene());
            EXPECT_LE(gl.renderer().drawCalls(), kMostDrawCallsAtRest) << level->strid;
            most = std::max(most, gl.renderer().drawCalls());
        }
    }
    // Fails if no level was measured at all, which would let the limit above pass unnoticed.
    EXPECT_GT(most, 0);
    RecordProperty("most_draw_calls", most);
}

}  // namespace
}  // namespace game
