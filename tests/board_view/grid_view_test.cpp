// The board as a whole: its place, its timing, its effects and its locks.
#include <random>

#include "board_view/stagecraft.h"
#include "board_view_test.h"
#include "display/effects/effects_emitter.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/text/label.h"
#include "records/board/special_swaps.h"
#include "support/engine/offscreen.h"

namespace game {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using Type = EventTree::Type;

// Adds the means to measure how long the view holds the board up. The tests give a ShownBoard a
// drag, an event or a direct call, let time pass in known steps, and read back nodes, sounds,
// locks and the random stream.
class GridViewTest : public BoardViewTest {
protected:
    static support::TextStage fruitStage(size_t width, size_t height) {
        return packedStage(std::vector<std::string>(height, std::string(width, '?'))).refilled();
    }

    /// How long the dispatcher stays locked while only the screen's time passes.
    float secondsHeld(ShownBoard& board) {
        float seconds = 0;
        // The loop moves the scene and the view on but does not update the model, so the result is
        // the length of what is already on show, without the steps that would follow. The limit of
        // 30 seconds ends the loop if a lock is not released. The sum grows by whole ticks, which
        // is why the expectations allow for a few of them.
        for (; board.isHeld() && seconds < 30; seconds += kTick) {
            stage.step(kTick);
            board.view().update(kTick);
        }
        return seconds;
    }

    /// Has the first two objects of the bottom row change, with a pause between them.
    static void pushChangesAroundAPause(ShownBoard& board) {
        EventTree tree;
        tree.pushEvent(Type::TransformSpawn, board.at({0, 0}).getObject());
        tree.pushEvent(Type::Pause);
        tree.pushEvent(Type::TransformSpawn, board.at({1, 0}).getObject());
        board.dispatcher().push(EventData::createEventTree(tree));
    }

    static constexpr float kTick = 0.005f;
};

TEST_F(GridViewTest, FitsNineColumnsAtLeastAndSitsBelowTheMiddle) {
    // A column takes 82 units: 9 x 82 = 738 and 10 x 82 = 820, fitted into 640. Seven columns are
    // scaled as if they were nine, and ten make the board smaller.
    for (const auto& [columns, scale] : {std::pair{7, 640.f / 738}, {9, 640.f / 738}, {10, 640.f / 820}}) {
        ShownBoard board(stage, fruitStage(columns, 5));
        EXPECT_FLOAT_EQ(board.view().getRoot()->getScale(), scale);
        const engine::Vec2 middle = (board.worldOf({0, 0}) + board.worldOf({columns - 1, 4})) / 2;
        EXPECT_NEAR(middle.distanceTo({320, 465}), 0, 0.01f);
    }
}

TEST_F(GridViewTest, ASpawnSignStandsOnTheTopCellOfEachSignedColumn) {
    support::TextStage conf = packedStage({"#?#?", "??#?", "??#?"}).refilled();
    // Column 0 is signed but has no cell at the top, so the sign goes to (0, 1). Column 1 is not
    // signed, column 2 is but has no cell to carry it, and column 3 shows its sign on (3, 2).
    conf.default_generator_places = {1, -1, 1, 1};
    ShownBoard board(stage, conf);
    const auto signs = findAll(board.view().getRoot(), "hud/hud_play", "SpawnSign");
    ASSERT_THAT(signs, SizeIs(2));
    EXPECT_EQ(signs[0]->getParent(), board.view().getCell(0, 1));
    EXPECT_EQ(signs[1]->getParent(), board.view().getCell(3, 2));
}

TEST_F(GridViewTest, ColumnsEnterFromTheRightAtGrowingGaps) {
    ShownBoard board(stage, fruitStage(8, 4));
    board.view().transitionIn();
    // After 1.4 seconds column 3 has appeared and column 2 has not; with about one second left,
    // the whole entrance takes 2.4.
    stage.run(1.4f);
    EXPECT_TRUE(board.at({3, 0}).isVisible());
    EXPECT_FALSE(board.at({2, 0}).isVisible());
    EXPECT_FALSE(board.view().getCell(2, 0)->isVisible());
    EXPECT_NEAR(secondsHeld(board), 1, 0.02f);
}

TEST_F(GridViewTest, AFallWaitsOnlyForItsFirstIterationAndThenLands) {
    ShownBoard board(stage, plainStage());
    const ObjectRef object = board.at({0, 0}).getObject();
    std::vector<EventData::FallIteration> falls(6);
    falls[2].fallen = {{0, 1, object}};
    falls[5].fallen = {{0, 0, object}};
    board.view().parseAndRunFall(falls);
    // The two empty iterations before the first step count as 2, the two steps as 1 each and the
    // landing as 2.6. The empty iterations 3 and 4, between the steps, add nothing; if they did,
    // the sum would be 8.6.
    EXPECT_NEAR(secondsHeld(board), (2 + 2 + 2.6f) * boardRules().fall_duration, 2 * kTick);
}

TEST_F(GridViewTest, WhatFollowsAPauseWaitsForTheChangesBeforeIt) {
    ShownBoard board(stage, plainStage());
    pushChangesAroundAPause(board);
    EXPECT_EQ(board.at({1, 0}).getActionName(), "");
    // Each change holds for two durations, and the second starts only when the first is done,
    // which makes four. Started together they would take two.
    EXPECT_NEAR(secondsHeld(board), 4 * boardRules().transform_duration, 3 * kTick);
}

TEST_F(GridViewTest, AChangeWhoseCallbackIsDroppedDoesNotHoldTheTreeUp) {
    ShownBoard board(stage, plainStage());
    pushChangesAroundAPause(board);
    ASSERT_TRUE(board.view().isLock());

    // Ends the first change without its callback. What is left to wait for is the second change
    // alone, two durations.
    board.at({0, 0}).stopAndRest();
    board.at({0, 0}).endAction();
    EXPECT_NEAR(secondsHeld(board), 2 * boardRules().transform_duration, 3 * kTick);
}

TEST_F(GridViewTest, AShakeThatIsCutShortUnlocksAndPutsTheViewBack) {
    ShownBoard board(stage, plainStage());
    // A second lock, held by the test, shows that the shake gives back only its own: the board
    // stays held until this one goes too.
    const DispatcherLock another = board.dispatcher().hold();
    board.view().shakeObject(board.at({1, 1}), 0, 0, 0);
    stage.run(0.05f);
    EXPECT_NE(board.at({1, 1}).getPosition(), board.at({1, 1}).getOrigin());

    board.at({1, 1}).runActions({});
    stage.run(1);
    EXPECT_TRUE(board.isHeld());
    another.release();
    EXPECT_FALSE(board.isHeld());
    EXPECT_TRUE(showsModel(board));
}

TEST_F(GridViewTest, DeathsShakeEachLivingNeighbourOnce) {
    ShownBoard board(stage, plainStage());
    EventTree tree;
    for (const CellPoint dying : {CellPoint{0, 0}, CellPoint{1, 0}}) {
        board.at(dying).getObject()->markKilled();
        tree.pushEvent(Type::Dead, board.at(dying).getObject());
    }
    // Each of the two dies, and each living neighbour of either is pushed away once.
    const std::vector<std::pair<CellPoint, int>> actions{{{0, 0}, 1}, {{1, 0}, 1}, {{2, 0}, 1}, {{3, 0}, 0},
                                                         {{0, 1}, 1}, {{1, 1}, 1}, {{2, 1}, 1}, {{3, 1}, 0}};
    std::vector<ObjectView*> views;
    for (const auto& [cell, count] : actions) views.push_back(&board.at(cell));
    board.dispatcher().push(EventData::createEventTree(tree));

    // (1, 1) touches both of the dying chips and still has one action; (2, 1) counts as a
    // neighbour though it touches (1, 0) only by a corner.
    for (size_t i = 0; i < actions.size(); ++i) {
        const auto& [cell, count] = actions[i];
        EXPECT_EQ(views[i]->getNumberOfRunningActions(), count) << cell.x << ", " << cell.y;
    }
    board.settle();
}

TEST_F(GridViewTest, WhatADeathThrowsDependsOnHowTheObjectLeaves) {
    struct Case {
        const char* name;
        bool removed;
        bool nothrow;
        size_t goalFliers;
        size_t copies;
    };
    // A destroyed goal chip sends a flier to its icon and throws a copy of itself. One that is
    // removed throws the copy but sends no flier, and nothrow stops the copy but not the flier.
    for (const Case& each : {Case{"destroyed", false, false, 1, 1}, Case{"removed", true, false, 0, 1},
                             Case{"nothrow", false, true, 1, 0}}) {
        SCOPED_TRACE(each.name);
        // Set in each pass, because the config is shared and would keep the value of the pass
        // before.
        support::editBoardConfig("@chip/red").nothrow = each.nothrow;
        ShownBoard board(stage, plainStage().goal("@chip/red", 3));
        engine::Node* hud = stage.add(engine::make<engine::Node>());
        EntityNode* icon = EntityNode::create();
        hud->addChild(icon);
        board.view().pushGoalTargetPos(icon);

        ObjectView& red = board.at({0, 0});
        const ObjectRef object = red.getObject();
        if (each.removed) {
            object->markRemoved();
        } else {
            object->loseHitPoint();
            object->markKilled();
        }
        board.view().objectDie(red, {}, {});
        red.checkAction("die");
        // Fliers are added beside the icon, under its parent, so the icon itself accounts for the
        // 1.
        EXPECT_THAT(hud->getChildren(), SizeIs(1 + each.goalFliers));
        EXPECT_THAT(findAll(board.view().getEffectsLayer(), "chips", "red"), SizeIs(each.copies));
        board.settle();
    }
}

TEST_F(GridViewTest, HalvesThatBothSurviveTheirSwapAreBothShown) {
    // Without special swaps both halves live on after they have been swapped.
    support::editBoardConfig<ConfSpecialSwaps>("@config/special_swap").special_swap.clear();
    for (const bool forced : {false, true}) {
        ShownBoard board(stage, packedStage({"BY()Y", "YPBYP", "GBRGB", "RRGYP"}));
        if (forced) board.arm("@boosters/booster_glove");
        const ObjectView* left = &board.at({2, 3});
        const ObjectView* right = &board.at({3, 3});
        board.drag({2, 3}, {3, 3});
        secondsHeld(board);
        // At the end of the swap's animation exactly one half shows; settling brings back the
        // other.
        EXPECT_NE(left->isVisible(), right->isVisible());
        board.settle();
        EXPECT_TRUE(showsModel(board));
    }
}

TEST_F(GridViewTest, TheDraggedHalfMeetsTheOtherInItsOwnCellAndHidesInTheOther) {
    // Without a special swap for them the model takes the swap back, and the halves meet once more.
    support::editBoardConfig<ConfSpecialSwaps>("@config/special_swap").special_swap.clear();
    // "(" is the left half and ")" the right. They lie side by side, side by side in reverse, or
    // one above the other, and each half is dragged once in each arrangement.
    const std::vector<std::string> row{"BY()Y", "YPBYP", "GBRGB", "RRGYP"};
    const std::vector<std::string> reversed{"BY)(Y", "YPBYP", "GBRGB", "RRGYP"};
    const std::vector<std::string> column{"BY(PY", "YP)YP", "GBRGB", "RRGYP"};
    struct Case {
        const char* name;
        const std::vector<std::string>& rows;
        CellPoint from;
        CellPoint to;
    };
    for (const Case& each :
         {Case{"the left half to the right", row, {2, 3}, {3, 3}},
          Case{"the right half to the left", row, {3, 3}, {2, 3}},
          Case{"the right half to the right", reversed, {2, 3}, {3, 3}},
          Case{"the left half to the left", reversed, {3, 3}, {2, 3}},
          Case{"the left half down", column, {2, 3}, {2, 2}}, Case{"the right half up", column, {2, 2}, {2, 3}}}) {
        SCOPED_TRACE(each.name);
        ShownBoard board(stage, packedStage(each.rows));
        ObjectView& dragged = board.at(each.from);
        ObjectView& other = board.at(each.to);
        const bool draggedIsLeft = dragged.getObject()->getConfig()->part_side == EnumPartSide::Left;
        ASSERT_EQ(other.getObject()->getConfig()->part_side, draggedIsLeft ? EnumPartSide::Right : EnumPartSide::Left);
        ObjectView& left = draggedIsLeft ? dragged : other;
        ObjectView& right = draggedIsLeft ? other : dragged;
        // The halves meet in the cell where the drag began, not in the one it leads to.
        const engine::Vec2 meeting = board.view().convertDataPositionToViewPosition(each.from.x, each.from.y);
        const engine::Vec2 far = board.view().convertDataPositionToViewPosition(each.to.x, each.to.y);
        const engine::Vec2 leftQuarter{sizeOf(&left).width / 4, 0};
        const engine::Vec2 rightQuarter{sizeOf(&right).width / 4, 0};

        board.drag(each.from, each.to);
        ASSERT_THAT(board.events(EventKind::Swap), SizeIs(1));
        // Each rests a quarter of its width off the middle, so left and right keep their sides
        // whichever was dragged and whichever way.
        EXPECT_EQ(left.getOrigin(), meeting - leftQuarter);
        EXPECT_EQ(right.getOrigin(), meeting + rightQuarter);
        stage.run(0.15f);
        EXPECT_LT(left.getPosition().x, meeting.x);
        EXPECT_GT(right.getPosition().x, meeting.x);
        for (const ObjectView* half : {&left, &right}) {
            // Nearer than half the way to the other cell: the other half has come over, and the
            // dragged one has not left yet.
            EXPECT_LT(half->getPosition().distanceTo(meeting), meeting.distanceTo(far) / 2);
        }
        stage.run(0.2f);
        // After 0.35 seconds in all, the dragged half has gone on to the other cell and hides
        // there, while the other stays visible where they met.
        EXPECT_EQ(dragged.getPosition(), far);
        EXPECT_FALSE(dragged.isVisible());
        EXPECT_EQ(other.getPosition(), meeting);
        EXPECT_TRUE(other.isVisible());
        board.settle();
        EXPECT_THAT(board.events(EventKind::Rollback), SizeIs(1));
        EXPECT_TRUE(showsModel(board));
    }
}

TEST_F(GridViewTest, ALineDrawsABoltPerCellUpToTheEdge) {
    ShownBoard board(stage, fruitStage(9, 4));
    const auto bolts = [&] { return findAll(board.view().getEffectsLayer(), "light", "LightBolt"); };
    // From the last column there is no cell to the right, so no bolt is drawn, but the sound is
    // still played.
    board.view().throwLightning(8, 0, {1, 0}, 7, "red");
    EXPECT_THAT(bolts(), IsEmpty());
    EXPECT_EQ(timesHeard("linebolt"), 1);

    board.view().throwLightning(2, 3, {0, -1}, 7, "red");
    ASSERT_THAT(bolts(), SizeIs(3));
    // A bolt stands on the cell that it starts from: the third runs from (2, 1) to (2, 0), the
    // last cell of the column.
    EXPECT_EQ(bolts()[2]->getPosition(), board.view().getCell(2, 1)->getPosition());
    EXPECT_FLOAT_EQ(bolts()[2]->getRotation(), 90);
    EXPECT_LT(bolts()[1]->getScaleY(), 0);
    // The third chip is struck after 0.2 seconds, and spins for 0.3.
    EXPECT_NEAR(secondsHeld(board), 0.5f, 2 * kTick);
}

TEST_F(GridViewTest, AStruckChipDrawsItsSpinAndThenItsFlight) {
    ShownBoard board(stage, fruitStage(3, 1));
    // The layer already holds its emitters, so their count is the index of the next child, the
    // copy of the struck chip.
    const size_t emitters = board.view().getEffectsLayer()->getChildren().size();
    RandomUtils::getInstance().get(RandomGenerator::General).seed(5);
    // An engine with the same seed repeats the draws that the view is to make, which works only
    // while both draw in the same order: first the spin, then x, then y. Of the spin's three
    // outcomes only -1 turns the chip backwards.
    std::mt19937 replay(5);
    const float turn = std::uniform_int_distribution(-1, 1)(replay) < 0 ? -360.f : 360.f;
    const auto unit = [&] { return std::generate_canonical<float, std::numeric_limits<float>::digits>(replay); };
    const engine::Vec2 way{-200 + 400 * unit(), -220 + 420 * unit()};  // A braced list is read from left to right.

    board.view().throwLightning(0, 0, {1, 0}, 1, "red");
    const engine::RefPtr<engine::Node> copy = board.view().getEffectsLayer()->getChildren().at(emitters);
    const engine::Vec2 start = copy->getPosition();
    EXPECT_EQ(start, board.view().convertDataPositionToViewPosition(1, 0));
    stage.run(0.3f);
    EXPECT_NEAR(copy->getRotation(), turn, 1);
    stage.run(0.55f);
    EXPECT_NEAR(copy->getPosition().distanceTo(start + way), 0, 0.1f);
}

TEST_F(GridViewTest, AKindWithoutAPictureIsStruckAndBlownAwayLikeAnyOther) {
    ConfObject& red = support::editBoardConfig("@chip/red");
    red.nothrow = false;
    std::vector<std::mt19937> streams;
    std::vector<float> holds;
    for (const bool pictured : {true, false}) {
        SCOPED_TRACE(pictured ? "pictured" : "without a picture");
        // The picture is taken away for the second pass only, and the config stays changed, so the
        // pictured pass must come first.
        if (!pictured) red.view = {};
        ShownBoard board(stage, packedStage({"RBRBR", "BRBRB"}));
        GridView& view = board.view();
        std::mt19937& stream = RandomUtils::getInstance().get(RandomGenerator::General);
        // Seeded after the board is built, so that only the draws of the effects are compared.
        stream.seed(3);
        view.throwLightning(0, 1, {1, 0}, 4, "red");
        view.throwBomb(2, 1, 1, {{0, 1}, {2, 1}, {4, 1}});
        view.throwMulticolor(2, 1, {{0, 1}, {4, 1}}, "red");
        view.throwChipDie(2, 1);
        streams.push_back(stream);
        holds.push_back(secondsHeld(board));
    }
    // Equal engines mean equally many draws: a kind without a picture must use up its random
    // numbers too, or whatever draws next would come out differently.
    EXPECT_TRUE(streams[0] == streams[1]) << "The effects drew otherwise without the picture";
    EXPECT_NEAR(holds[1], holds[0], 2 * kTick);
}

TEST_F(GridViewTest, EveryEffectClearsItselfAway) {
    ShownBoard board(stage, fruitStage(7, 7));
    GridView& view = board.view();
    // The layers are not empty to begin with, so these counts are what must come back once the
    // effects are over.
    const size_t emitters = view.getEffectsLayer()->getChildren().size();
    const size_t layers = view.getRoot()->getChildren().size();
    int arrivals = 0;
    for (int line = 0; line < 12; ++line) view.throwLightning(0, line % 7, {1, 0}, 7, "blue");
    view.throwChainLightning(0, 0, {{1, 1}, {3, 1}, {6, 6}}, "blue");
    view.throwBomb(3, 3, 1, {{3, 3}, {2, 4}});
    view.throwMulticolor(3, 3, {{0, 0}, {6, 6}}, "blue");
    view.throwGemParticle(1, 1, {});
    view.throwFly(board.at({2, 2}).getObject()->getId(), {0, 900}, 0.1f, [&] { ++arrivals; });
    view.notification("Hello");
    board.run(3);
    EXPECT_TRUE(board.isOpen());
    EXPECT_EQ(arrivals, 1);
    EXPECT_THAT(view.getEffectsLayer()->getChildren(), SizeIs(emitters));
    EXPECT_THAT(view.getRoot()->getChildren(), SizeIs(layers));

    view.transitionOut([&] { ++arrivals; });
    board.run(3);
    EXPECT_EQ(arrivals, 2);
    EXPECT_FALSE(view.getRoot()->getParent());
}

TEST_F(GridViewTest, BurstsInOneFrameDoNotAgeEachOther) {
    ShownBoard board(stage, packedStage({"BYPBY", "YPBYP", "GBRGB", "RRGYP", "wwwww", "wwwww"}));
    const ConfObject* weed = &support::editBoardConfig("@chip/weed1");
    const EffectsEmitter* leaves = board.view().getEmmiter(weed);
    EXPECT_FALSE(board.view().getEmmiter(&support::editBoardConfig("@chip/red")));
    size_t perBurst = 0;
    for (int i = 0; i < 10; ++i) {
        ObjectView& view = *board.view().getTutorialObjectView(i % 5, i / 5);
        board.view().objectDie(view, {}, {});
        view.checkAction("die");
        if (i == 0) perBurst = leaves->getParticleCount();
    }
    EXPECT_GT(perBurst, 0u);
    // No time passes in the loop, so a burst that moved the emitter on would show here as
    // particles of earlier bursts already gone.
    EXPECT_EQ(leaves->getParticleCount(), 10 * perBurst);
}

TEST_F(GridViewTest, ACascadeShowsItsComboAndMultipliedScores) {
    ShownBoard board(stage, plainStage());
    // Two raises stand for the third link of a cascade: the banner shows 3 and the score is
    // tripled, while the sound is numbered by the raises, combo2.
    for (int i = 0; i < 2; ++i) board.data().upCombo();
    board.view().comboPopupIfNeed();
    EntityNode* banner = findAll(board.view().getRoot(), "hud/effects", "ComboPopup_en").at(0);
    stage.run(0.3f);
    for (uint32_t number = 2; number <= boardRules().max_combo; ++number) {
        EXPECT_EQ(banner->findChildByName("number" + std::to_string(number))->isVisibleInTree(), number == 3);
    }
    EXPECT_FALSE(banner->findChildByName("number" + std::to_string(boardRules().max_combo + 1)));
    EXPECT_EQ(timesHeard("combo2"), 1);

    const ObjectRef object = board.at({0, 0}).getObject();
    object->markKilled();
    board.view().scorePopup(board.at({0, 0}));
    EntityNode* score = findAll(board.view().getRoot(), "hud/effects", "Score").at(0);
    EXPECT_EQ(static_cast<engine::Label*>(score->findChildByName("txt_amount"))->getString(),
              std::to_string(3 * object->getScore()));
}

TEST_F(GridViewTest, ATreeOfItsRootAloneShowsNothingEvenInACascade) {
    for (const bool dies : {false, true}) {
        SCOPED_TRACE(dies ? "a chip dies" : "the root alone");
        // The sound log belongs to the fixture and would carry the first pass over into the
        // second.
        sounds.clear();
        ShownBoard board(stage, plainStage());
        board.data().upCombo();
        EventTree tree;
        if (dies) {
            board.at({0, 0}).getObject()->markKilled();
            tree.pushEvent(Type::Dead, board.at({0, 0}).getObject());
        }
        board.dispatcher().push(EventData::createEventTree(tree));
        EXPECT_EQ(board.isHeld(), dies);
        EXPECT_THAT(findAll(board.view().getRoot(), "hud/effects", "ComboPopup_en"), SizeIs(dies ? 1 : 0));
        EXPECT_EQ(timesHeard("combo1"), dies ? 1 : 0);
        board.settle();
    }
}

TEST_F(GridViewTest, GoalObjectsFlyToTheirIconAndAMetGoalIsHeardOnce) {
    for (const bool hasIcon : {true, false}) {
        sounds.clear();
        ShownBoard board(stage, plainStage().goal("@chip/blue", 9).goal("@chip/red", 3));
        engine::Node* hud = stage.add(engine::make<engine::Node>());
        EntityNode* icon = EntityNode::create();
        icon->setPosition(100, 900);
        hud->addChild(icon);
        // Targets are pushed in the order of the goals: blue has none here, and red gets the icon
        // or nothing.
        board.view().pushGoalTargetPos(nullptr);
        if (hasIcon) board.view().pushGoalTargetPos(icon);

        board.drag({2, 1}, {2, 0});
        board.run(0.5f);
        // The icon and one flier for each of the three reds; without a target the icon stays
        // alone.
        EXPECT_THAT(hud->getChildren(), SizeIs(hasIcon ? 4 : 1));
        // In the pass without a target the last child is the icon itself, so the distance below is
        // zero from the start. In the other, the reference keeps the flier alive after it has left
        // the hud.
        const engine::RefPtr<engine::Node> flier = hud->getChildren().back();
        board.run(2);
        EXPECT_NEAR(flier->getPosition().distanceTo({100, 900}), 0, 0.1f);
        EXPECT_THAT(hud->getChildren(), SizeIs(1));
        EXPECT_EQ(timesHeard("goaldone"), 1);
    }
}

TEST_F(GridViewTest, AtMostThreeChipsGlintAndOnlyForOneRound) {
    ShownBoard board(stage, fruitStage(9, 9));
    const auto countGlints = [&] {
        return std::count_if(board.view().getObjects().begin(), board.view().getObjects().end(), [](const auto& entry) {
            // A chip that glints has uniforms set on its shader state, and one that does not has
            // none.
            return entry.second->getPicture()->getGLProgramState()->getUniformCount() > 0;
        });
    };
    board.run(6);
    EXPECT_EQ(countGlints(), 3);
    board.run(5);
    EXPECT_EQ(countGlints(), 0);
}

TEST_F(GridViewTest, EachChipThatMayGlintDrawsInEveryFrameInTheCellsOrder) {
    // The multicolour chip has a glint of its own; the other 19 draw.
    ShownBoard board(stage, packedStage({"?????", "??M??", "?????", "?????"}).refilled());
    GridView& view = board.view();
    view.unLightMove();
    const std::mt19937& stream = RandomUtils::getInstance().get(RandomGenerator::General);
    const auto chips = [&] {
        std::vector<const ObjectView*> found;
        for (const CellData& cell : board.data().getCells()) {
            const ObjectView* chip = view.getObjectView(cell.getX(), cell.getY());
            if (!isMulticolor(chip->getObject()->getConfig())) found.push_back(chip);
        }
        return found;
    };
    const auto glinting = [&] {
        std::vector<const ObjectView*> found = chips();
        std::erase_if(found, [](const ObjectView* chip) {
            return chip->getPicture()->getGLProgramState()->getUniformCount() == 0;
        });
        return found;
    };

    // A frame of six seconds ends a round of glints, and so does the next one.
    std::vector<const ObjectView*> before = glinting();
    int starts = 0;
    bool startedLast = false;
    for (const float seconds : {kTick, kTick, 6.f, 6.f, 6.f, 6.f, 6.f, 6.f, 6.f, 6.f, 6.f, 6.f}) {
        std::mt19937 replay = stream;
        view.update(seconds);
        const std::vector<const ObjectView*> now = glinting();
        // The exchange runs only when there are glints now, so before keeps the last set that was
        // not empty. A start is thus a set that differs from that one.
        const bool started = !now.empty() && now != std::exchange(before, now);
        std::vector<const ObjectView*> lucky;
        for (const ObjectView* chip : chips()) {
            // The draw comes first in the condition, so each chip draws even when three are
            // already chosen; the other order would shorten the stream. Of the 101 values, the 10
            // above 90 are lucky.
            if (std::uniform_int_distribution(0, 100)(replay) > 90 && lucky.size() < 3) lucky.push_back(chip);
        }
        if (started) {
            EXPECT_EQ(now, lucky);
            std::generate_canonical<float, std::numeric_limits<float>::digits>(replay);  // The cooldown.
            EXPECT_FALSE(startedLast) << "A glint started before the cooldown ran out";
            ++starts;
        }
        startedLast = started;
        // Comparing whole engines catches a draw too many or too few in the frame, not just a
        // wrong choice of chips.
        EXPECT_TRUE(replay == stream) << "The frames' draws went astray after " << starts << " starts";
    }
    EXPECT_GE(starts, 2);
}

TEST_F(GridViewTest, MissingArtIsSkippedAndHoldsNothingUp) {
    // Turns the fixture's last check round: the log must now hold an error.
    expectsErrors = true;
    ConfObject& red = support::editBoardConfig("@chip/red");
    red.view = red.select = red.destroy_view = ResourceRef::to("chips", "missing");
    red.glow_material = "missing";
    ShownBoard board(stage, packedStage({"BYPBY", "YPBYP", "GB-GB", "RRGYP"}));
    // The id matches no object, so nothing may fly, no lock may stay and the null callback must
    // not be called.
    board.view().throwFly(~0u, {}, 0, nullptr);
    EXPECT_FALSE(board.isHeld());
    // The taps select a chip and swap it, so the turn passes through the missing art for selecting
    // and destroying.
    board.tap({2, 1});
    board.tap({2, 0});
    board.settle();
    EXPECT_GT(board.data().getScore(), 0u);
}

TEST_F(GridViewTest, NodesThatOutliveTheViewStandStill) {
    engine::RefPtr<engine::Node> root;
    {
        ShownBoard board(stage, packedStage({"BYPBY", "YPBYP", "GB+GB", "RRGYP"}));
        root = board.view().getRoot();
        board.drag({2, 1}, {2, 0});
        board.run(0.4f);
        ASSERT_GT(root->getNumberOfRunningActions(), 0);
        // The parent goes to the stage, which goes on stepping the nodes after the board is gone.
        stage.add(root->getParent());
    }
    // The actions must stop as the view goes: one still running would be stepped below and could
    // reach for a view that no longer exists.
    EXPECT_EQ(root->getNumberOfRunningActions(), 0);
    stage.run(2);
}

TEST_F(GridViewTest, ARestingBoardTakesFewDrawCalls) {
    support::Offscreen screen;
    ShownBoard board(stage, fruitStage(9, 9));
    screen.draw(stage.scene());  // In their first frame the emitters rehearse.
    screen.draw(stage.scene());
    // For 81 cells, two calls leave no room for one per chip, so the pictures have to be drawn in
    // batches.
    EXPECT_LE(screen.renderer().drawCalls(), 2);
}

}  // namespace
}  // namespace game
