/*
 * Places the in-level display on a stage with a handmade level and checks its score bar, stars,
 * goals, booster buttons and jewel slots. A score set without the immediate flag is only a target;
 * the shown number moves towards it in update() or as the stage runs, so tests let time pass
 * before they read it. The fixture's level has stars at 1000, 3000 and 4000 points, two goals and
 * two boosters.
 */
#include "windows/level/game_hud.h"

#include "board/rule.h"
#include "engine/render/shader.h"
#include "records/board/level.h"
#include "records/economy/boosters.h"
#include "records/economy/jewelry.h"
#include "support/resources/packed_boosters.h"
#include "support/windows/window_test.h"

namespace game {
namespace {

using support::kHammer;
constexpr uint32_t kSwap = configId("@boosters/booster_glove");

class Hud : public support::WindowTest {
protected:
    Hud() {
        end.star_1 = 1000;
        end.star_2 = 3000;
        end.star_3 = 4000;
        end.destroy_objects.emplace_back().objects = {configId("@chip/red")};
        end.destroy_all.emplace_back().icon = ResourceRef::to("kit", "honey");
        level.stages.front().boosters_in_game = {kHammer, kSwap};
    }

    void SetUp() override {
        // The display is built here and not in the constructor's list, because the level has to be
        // filled in first.
        hud = stage.add(GameHud::create(&level));
        hud->setOnSelectBooster([this](const ProtoBooster* booster) { selected.push_back(booster->id); });
        hud->setScore(0, true);
    }

    bool isGray(const std::string& button) {
        // Any shader other than the default one for sprites counts as gray.
        return node(button + "/icon").getGLProgramState() != engine::ShaderState::spriteDefault();
    }

    ConfLevel level;
    // A reference into the level's first stage, created right here. It must stay below 'level',
    // since members are initialised in the order of their declaration.
    ConfEndCondition& end = level.stages.emplace_back().end_condition;
    GameHud* hud = nullptr;
    std::vector<uint32_t> selected;
};

TEST_F(Hud, TheScoreRunsFasterTheFurtherItIsBehind) {
    // The speed depends on the distance. In an eighth of a second a gap of 2001 covers 1000
    // points, which is 8000 a second, while a gap of 2000 covers only 500. A gap of 1000 gives 50;
    // one of 100 gives 12.5, shown as 12; and 20 is made up at once.
    const std::pair<uint32_t, const char*> afterAnEighth[] = {
        {2001, "1000"}, {2000, "500"}, {1000, "50"}, {100, "12"}, {20, "20"}};
    for (const auto& [target, shown] : afterAnEighth) {
        // Back to zero at once, so that the target of each row is also the distance to cover.
        hud->setScore(0, true);
        hud->setScore(target, false);
        hud->update(0.125f);
        EXPECT_EQ(text("txt_score"), shown) << target;
    }
}

TEST_F(Hud, ALongFrameLightsOnlyTheStarsThatWereEarned) {
    // At the top speed a whole second would be worth 8000 points. The count must stop at the 2500
    // that were earned, or the second star, due at 3000, would light up too.
    hud->setScore(2500, false);
    hud->update(1);
    EXPECT_EQ(text("txt_score"), "2500");
    EXPECT_TRUE(isShown("star1/active"));
    EXPECT_FALSE(isShown("star2/active"));

    hud->setScore(3000, false);
    stage.run(3);
    const engine::Rect bar = screenBox(node("progress"));
    // The filled end of the bar has to meet the star just when its score is reached.
    EXPECT_NEAR(bar.origin.x + bar.size.width, screenBox(node("star2/active")).center().x, 1);
    // Far beyond the last star at 4000 the bar stays at its full length.
    hud->setScore(9000, false);
    hud->update(1);
    EXPECT_EQ(node("progress").getScaleX(), 1);
}

TEST_F(Hud, WarnsOfTheLastMovesUntilTheFirstStar) {
    // The warning starts at the limit itself, not one move before it, and goes out again when the
    // player gains moves.
    const uint32_t limit = boardRules().move_alarm_limit;
    hud->updateData(0, limit + 1, {1, 1}, {});
    EXPECT_FALSE(isShown("star1/glow"));
    hud->updateData(0, limit, {1, 1}, {});
    EXPECT_TRUE(isShown("star1/glow"));
    hud->updateData(0, limit + 5, {1, 1}, {});
    EXPECT_FALSE(isShown("star1/glow"));

    hud->setMoves(limit);
    // 1000 points earn the first star, but the shown score still has to run up to them. The glow
    // therefore outlasts the call and is gone only after the run below.
    hud->updateData(1000, limit, {1, 1}, {});
    EXPECT_TRUE(isShown("star1/glow"));
    stage.run(4);
    EXPECT_FALSE(isShown("star1/glow"));
}

TEST_F(Hud, AFinishedGoalPopsItsMarkOnce) {
    // Goals from destroy_all come before those from destroy_objects, so the honey is number 0
    // although the fixture adds it second.
    EXPECT_EQ(hud->getGoalPosition(0)->getFitHash(), ResourceRef::symbolId("kit", "honey"));
    EXPECT_FALSE(isShown("resource3"));
    const engine::Node& mark = node("resource2/label");
    const float scale = mark.getScale();

    // An open goal shows its number and a transparent mark. At zero the number disappears and the
    // mark starts at three times its size, then shrinks to normal.
    hud->setGoalCounters({7, 0});
    EXPECT_EQ(text("resource1/txt_counter"), "7");
    EXPECT_EQ(node("resource1/label").getOpacity(), 0);
    EXPECT_EQ(text("resource2/txt_counter"), "");
    EXPECT_FLOAT_EQ(mark.getScale(), 3 * scale);
    stage.run(1.1f);
    // The same counters again, after the pop has ended: a goal that was already finished must not
    // start another.
    hud->setGoalCounters({7, 0});
    EXPECT_FLOAT_EQ(mark.getScale(), scale);
}

TEST_F(Hud, ATutorialDecidesWhichBoostersAnswer) {
    hold(kSwap, 4);
    // Reads the amount and the gray look of both buttons into one string, then taps them and
    // compares which boosters were reported.
    const auto expectButtons = [&](const std::string& looks, const std::vector<uint32_t>& answering) {
        stage.step();
        selected.clear();
        std::string seen;
        for (const std::string button : {"booster1", "booster2"}) {
            seen += text(button + "/txt_amount") + (isGray(button) ? " gray; " : "; ");
            tap(button + "/icon");
        }
        EXPECT_EQ(seen, looks);
        EXPECT_EQ(selected, answering);
    };

    // The player owns no hammer, so its button shows a plus in gray, yet it still answers a tap.
    expectButtons("+ gray; 4; ", {kHammer, kSwap});
    EXPECT_FALSE(isShown("booster3"));
    // A tutorial without a booster silences both buttons, the owned glove included.
    hud->setBoosterTutorial(0, true);
    expectButtons("+ gray; 4 gray; ", {});
    hud->setTutorialDescription("Tap the hammer");
    // Now the hammer alone answers, and it is not gray even though none is owned. The amounts read
    // 0 for both, despite the four gloves.
    hud->setBoosterTutorial(kHammer, true);
    expectButtons("0; 0 gray; ", {kHammer});
}

TEST_F(Hud, AJewelsSlotShowsItsChargeAndFloatsItsScore) {
    ProtoJewelry jewel;
    jewel.condition_modifier.amount = 12;
    Modificator worn;
    worn.setProto(&jewel);
    hud->setModificators({worn});
    hud->updateMods();
    EXPECT_EQ(text("mod1/txt_counter"), "0/12");
    EXPECT_EQ(hud->getModificatorPosition(0), screenBox(node("mod1/icon")).center());
    // An index without a slot gives the zero point.
    EXPECT_EQ(hud->getModificatorPosition(9), engine::Vec2{});

    hud->floatModificatorScore(250, 0);
    EXPECT_EQ(text("mod1/txt_amount"), "250");
    settle();
    EXPECT_FALSE(isShown("mod1/txt_amount"));
}

TEST_F(Hud, BurstsStarsFromTheBarEachTimeItIsAsked) {
    // Searches the panel anew at each call, so emitters added in between are found.
    const auto emitters = [this] {
        std::vector<EffectsEmitter*> found;
        for (engine::Node* child : node("top_panel").getChildren()) {
            if (auto* emitter = dynamic_cast<EffectsEmitter*>(child)) found.push_back(emitter);
        }
        return found;
    };
    // Before createStars() there is nothing to burst from, and the call has no effect.
    hud->emittStars();
    EXPECT_THAT(emitters(), testing::IsEmpty());

    hud->createStars();
    hud->emittStars();
    ASSERT_THAT(emitters(), testing::SizeIs(1));
    EffectsEmitter& burst = *emitters().front();
    const size_t firstBurst = burst.getParticleCount();
    EXPECT_GT(firstBurst, 0u);
    // The particles are out at once and the emitter is idle again: a burst, not a stream.
    EXPECT_FALSE(burst.isActive());
    const engine::Rect bar = screenBox(node("progress"));
    EXPECT_NEAR(screenBox(burst).origin.x, bar.center().x, 1);

    // The same emitter is used again, and its new particles join those still in flight.
    hud->emittStars();
    EXPECT_THAT(emitters(), testing::SizeIs(1));
    EXPECT_GT(burst.getParticleCount(), firstBurst);
}

TEST_F(Hud, OpensOneSettingsWindow) {
    for (int taps = 0; taps < 2; ++taps) tap("btn_settings");
    settle();
    int open = 0;
    // The settings open in a stack that is a child of the display itself, so the windows are
    // counted there.
    for (engine::Node* child : hud->getChildren()) {
        if (auto* own = dynamic_cast<StackNode*>(child)) open += static_cast<int>(own->getChildren().size());
    }
    EXPECT_EQ(open, 1);
}

TEST_F(Hud, GoesOnToTheNextStageIfThereIsOne) {
    // The stage is added after the display was built, so upStage() has to look at the level as it
    // is now. The second call finds no further stage and stays at 2 of 2; the new stage has no
    // goals, hence no first counter.
    level.stages.emplace_back();
    hud->upStage();
    hud->upStage();
    EXPECT_EQ(text("top_panel/txt_description"), "ROUND 2/2");
    EXPECT_FALSE(isShown("resource1"));
}

}  // namespace
}  // namespace game
