// One object's view: its looks, and that each callback comes once.
#include "board_view/board_view_host.h"
#include "board_view_test.h"
#include "display/assets/asset_factory.h"
#include "records/economy/jewelry.h"

namespace game {
namespace {

class ObjectViewTest : public BoardViewTest {
protected:
    ObjectRef objectOf(const char* kind) { return std::make_shared<ObjectData>(support::editBoardConfig(kind), 1, 2); }

    // The returned reference keeps the view alive after it has removed itself from the stage,
    // which the death test relies on.
    engine::RefPtr<ObjectView> show(const ObjectRef& object) {
        auto* view = stage.add(engine::make<ObjectView>(object));
        view->scheduleUpdate();
        return view;
    }

    // Each mark is appended to one string, which shows the order of the callbacks as well as how
    // often each came. The callback holds this and must not outlive the fixture.
    ObjectView::Callback note(char mark) {
        return [this, mark] { calls += mark; };
    }

    // Frames are compared by the address of their keyframe in layer 0, so clips of one symbol have
    // to share their data. The cast is unchecked: the picture must be a MovieClipNode.
    static const DataKeyframe* frameOf(EntityNode* picture) {
        return static_cast<MovieClipNode*>(picture)->getMclipLayer(0).getCurrentKeyFrame();
    }
    static const DataKeyframe* frameOf(const ObjectData& object, uint32_t frame) {
        MovieClipNode* clip = AssetFactory::createMovieClip(object.getRef());
        clip->setFrame(frame);
        return frameOf(clip);
    }

    std::string calls;
};

TEST_F(ObjectViewTest, ABadgeShowsHowManyAnObjectCountsAs) {
    const ObjectRef fruit = objectOf("@chip/red");
    const auto view = show(fruit);
    view->updateBonus();
    const size_t plainParts = view->getChildren().size();

    // An object counts as one to begin with, so two steps up make the badge read 3.
    fruit->upDoppelganger();
    fruit->upDoppelganger();
    view->updateBonus();
    ASSERT_EQ(view->getChildren().size(), plainParts + 1);
    engine::Node* badge = view->getChildren().back();
    EXPECT_EQ(dynamic_cast<engine::Label&>(*badge->getChildByName("txt_amount")).getString(), "3");

    fruit->resetDoppelganger();
    view->updateBonus();
    EXPECT_FALSE(badge->isVisible());
}

TEST_F(ObjectViewTest, AnInterruptedAnimationCallsBackOnceBeforeTheNextStarts) {
    const auto view = show(objectOf("@chip/red"));
    view->moveToNewPosition({0, 0}, note('m'));
    stage.run(0.05f);
    // This cuts the move off 0.05 seconds in. The move's callback has to come inside the call,
    // before another frame runs.
    view->transformSpawn(0, note('t'));
    EXPECT_EQ(calls, "m");
    view->shuffleAnimation(note('s'));
    view->jump(nullptr, true, note('j'));
    stage.run(3);
    // The shuffle brings out the 't' and the jump the 's'. There is no 'j', as nothing interrupts
    // the jump and it does not call back within the 3 seconds.
    EXPECT_EQ(calls, "mts");
}

TEST_F(ObjectViewTest, ADeathCallsBackAtItsMomentsAndTheViewLeaves) {
    struct Case {
        const char* name;
        ResourceRef clip;
        float speed;
        const char* atOnce;
        const char* afterTheWait;
        const char* inTheEnd;
    };
    const ResourceRef labelled = ResourceRef::to("effects", "Collect");
    // Without a clip '2' comes at once and '1' after the wait of 0.5 seconds. A clip without a
    // label gives '1' after the wait and '2' later; with a label both come later still. A speed of
    // 0 must reach both as well.
    const Case cases[] = {{"no clip", {}, 1, "2", "21", "21"},
                          {"a label", labelled, 1, "", "", "12"},
                          {"no label", ResourceRef::to("hud/effects", "ParticleExplode"), 1, "", "1", "12"},
                          {"no speed", labelled, 0, "", "", "12"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        support::editBoardConfig("@chip/red").destroy_view = test.clip;
        support::editBoardConfig("@chip/red").die_time_compression = test.speed;
        const ObjectRef object = objectOf("@chip/red");
        const auto view = show(object);
        // Has to come before die(): for an object that is still alive, die() only plays a hit and
        // the view stays.
        object->markKilled();
        calls.clear();

        view->die(0.5f, note('1'), note('2'));
        EXPECT_EQ(calls, test.atOnce);
        stage.run(0.55f);
        EXPECT_EQ(calls, test.afterTheWait);
        stage.run(2);
        EXPECT_EQ(calls, test.inTheEnd);
        EXPECT_FALSE(view->getParent());
        EXPECT_FALSE(view->getObject());
    }
}

TEST_F(ObjectViewTest, AClipThatEndsBeforeItsLabelStillCallsBack) {
    support::editBoardConfig("@chip/red").destroy_view = ResourceRef::to("effects", "Collect");
    const ObjectRef object = objectOf("@chip/red");
    const auto view = show(object);
    object->markKilled();
    view->die(0, note('1'), note('2'));
    // One step puts the clip on the stage, where it can be found. Its length is then cut to end
    // before the label, so '1' can no longer wait for the label.
    stage.step();
    static_cast<MovieClipNode*>(findAll(view, "effects", "Collect").at(0))->setTotalLength(50);
    stage.run(1);
    EXPECT_EQ(calls, "12");
}

TEST_F(ObjectViewTest, ASurvivorShowsItsHitPointsEvenIfItsHitIsCutShort) {
    const ObjectRef box = objectOf("@chip/box3");
    const auto view = show(box);
    // The frame is the hit points minus one: 3 points show frame 2, 2 show frame 1 and 1 shows
    // frame 0.
    EXPECT_EQ(frameOf(view->getPicture()), frameOf(*box, 2));

    box->loseHitPoint();
    view->die(0, nullptr);
    stage.run(1);
    EXPECT_EQ(frameOf(view->getPicture()), frameOf(*box, 1));

    box->loseHitPoint();
    view->die(0, nullptr);
    stage.step();
    // Replacing the running action cuts the hit short after one step, and the new frame has to
    // show without any further time.
    view->runActions({});
    EXPECT_EQ(frameOf(view->getPicture()), frameOf(*box, 0));

    box->loseHitPoint();
    // With no hit points left the frame stays at 0 instead of going below it.
    EXPECT_EQ(frameOf(show(box)->getPicture()), frameOf(*box, 0));
}

TEST_F(ObjectViewTest, AThickWeedTurnsPaleAtItsLastHitPoint) {
    const ObjectRef weed = objectOf("@chip/weed2");
    const auto view = show(weed);
    stage.step();
    EXPECT_EQ(view->getPicture()->getOpacity(), 255);
    weed->loseHitPoint();
    // No die() is called here: a plain step is enough for the view to pick up the lost hit point.
    stage.step();
    EXPECT_EQ(view->getPicture()->getOpacity(), 150);
}

TEST_F(ObjectViewTest, AnAppearClipGivesWayToThePicture) {
    ConfObject& red = support::editBoardConfig("@chip/red");
    red.appear_view = ResourceRef::to("hud/effects", "ParticleExplode");
    red.animation = 1;
    const auto view = show(objectOf("@chip/red"));
    EXPECT_EQ(view->getPicture()->getSymbolHash(), red.appear_view.hash);
    stage.run(1);
    EXPECT_EQ(view->getPicture()->getSymbolHash(), red.view.hash);
    // A single child means that the appear clip is gone and not merely covered.
    EXPECT_EQ(view->getChildren().size(), 1u);
}

TEST_F(ObjectViewTest, ABoxOfJewelryShowsItsRarity) {
    struct Host : BoardViewHost {
        const ConfRarity* getRarity(const ProtoJewelry&) override { return &rarity; }
        ConfRarity rarity;
    };
    auto host = std::make_unique<Host>();
    // Copied out now, because host is empty once it has been moved into install().
    const ResourceRef icon = host->rarity.icon = ResourceRef::to("chips", "pearl");
    BoardHost::install(std::move(host));
    support::addConfig<ConfBox>("@chip/casket").view = ResourceRef::to("chips", "red");

    const ObjectRef box = objectOf("@chip/casket");
    std::vector<StockAmount> loot(1);
    loot[0].proto_id = support::addConfig<ProtoJewelry>("@jewelry/ring").id;
    box->setLoot(loot);
    EXPECT_EQ(show(box)->getPicture()->getSymbolHash(), icon.hash);
}

TEST_F(ObjectViewTest, AJumperTakesAtMostFourTimesAsLong) {
    const auto view = show(objectOf("@chip/frog3"));
    view->moveToNewPosition({2000, 0}, note('m'), 0.25f);
    // The limit is 4 * 0.25 = 1 second, however far the target: the callback is still due at 0.95
    // seconds and has come by 1.05.
    stage.run(0.95f);
    EXPECT_EQ(calls, "");
    stage.run(0.1f);
    EXPECT_EQ(calls, "m");
}

TEST(TiltTest, SwaysUntilItHasCaughtUpWithTheDevice) {
    Tilt tilt;
    // The first sample leaves nothing to catch up with. The second differs from it, and 60 steps
    // of 1/60, one second in all, must close the gap.
    tilt.addSample({0, 0, -1});
    EXPECT_FALSE(tilt.isSwaying());
    tilt.addSample({2, 0, 0});
    EXPECT_TRUE(tilt.isSwaying());
    for (int frame = 0; frame < 60; ++frame) tilt.advance(1.f / 60);
    EXPECT_FALSE(tilt.isSwaying());
}

}  // namespace
}  // namespace game
