/*
 * Checks how the chapter pillars move, scale, wrap round and hand over the centre, and how arrows
 * and locks follow the open chapters. The fixture fills the global slot table, hangs one pillar
 * per chapter on a track and gives the carousel the window stack for its cards. Tests then shift
 * all pillars by a distance and read the positions and scales of their views. Expected heights
 * derive from the screen height, because the suite runs on every screen.
 */
#include "scenes/menu/chapter_carousel.h"

#include "display/assets/asset_factory.h"
#include "meta/game_helpers.h"
#include "support/windows/window_test.h"
#include "windows/menu/level_view_wnd.h"

namespace {

using namespace game;
using engine::Vec2;

/// The three chapters on a track of three slots, the first in the centre. The track stands above the middle of the
/// screen, where the chapter card leaves room for it.
class Carousel : public support::WindowLooksTest {
protected:
    // The slots lie 220 apart with the middle one at x 320. They and the pillars must be in place
    // before resetCrystals is called.
    Carousel() {
        MAX_PILLARS = 3;
        _coords = {{{100, trackY}}, {{320, trackY}}, {{540, trackY}}};
        for (const ConfChapter* chapter : GameHelpers::getChapters()) {
            carousel.pillars.push_back(engine::makeRef<Chapter>(chapter));
            carousel.pillars.back()->attachView(track);
        }
        carousel.cardStack = stack;
        carousel.resetCrystals();
    }

    // MAX_PILLARS and _coords are globals that outlive the fixture, so they are put back for the
    // tests that follow.
    ~Carousel() override {
        MAX_PILLARS = 0;
        _coords.clear();
    }

    EntityNode& view(size_t pillar) { return *carousel.pillar(pillar).getView(); }
    void shiftAll(float dx) {
        for (Chapter* pillar : carousel.pillars) pillar->shift(dx);
    }

    const float trackY = static_cast<float>(GetParam().height) / 2 + 120;
    EntityNode* track = stage.add(EntityNode::create());
    ChapterCarousel carousel;
};

TEST_P(Carousel, PillarsShrinkAndRiseAwayFromTheCentreAndWrapAround) {
    shiftAll(0);
    EXPECT_EQ(view(0).getPosition(), (Vec2{320, trackY}));
    EXPECT_EQ(view(0).getScale(), 1);
    EXPECT_EQ(view(2).getPosition().x, 100);
    // Pillar 1 stands at 540, which is 220 from the centre, so its scale is 1 - 220/640, about
    // 0.656.
    EXPECT_FLOAT_EQ(view(1).getScale(), 1 - 220.f / 640);
    EXPECT_FLOAT_EQ(view(1).getPosition().y, trackY * (1 + 220.f / 640) + 66);
    carousel.updateBadges();
    settle();
    expectPresentable("carousel");

    shiftAll(10);
    // Wrapping moves a pillar by 653: 540 + 10 becomes -103, and the shift of -30 below takes that
    // to -133, which comes back as 520.
    EXPECT_EQ(view(1).getPosition().x, -113 + 10);
    shiftAll(-30);
    EXPECT_EQ(view(1).getPosition().x, 540 - 20);
}

TEST_P(Carousel, APillarThatComesNearTheCentreTakesOverWithItsCard) {
    carousel.updateBadges();
    EXPECT_EQ(carousel.calcPillarMoveAmount(), 0);
    EXPECT_FALSE(carousel.checkSwitch());

    // Pillar 1 goes from 540 to 380, only 60 from the centre, while pillar 0 is now 160 away. The
    // move amount of -30 expected below is half of the remaining 60.
    shiftAll(-160);
    ASSERT_TRUE(carousel.checkSwitch());
    carousel.switchCrystal();
    EXPECT_EQ(carousel.currentPillar, 1u);
    EXPECT_EQ(carousel.calcPillarMoveAmount(), -30);

    carousel.updateBadges();
    // The repeated call must not open a second card, as the list below allows exactly one window.
    carousel.updateBadges();
    settle();
    EXPECT_THAT(openWindows(), testing::ElementsAre("LevelView"));
    EXPECT_EQ(findWindow<LevelViewWnd>()->getProto(), GameHelpers::getChapters()[1]);
}

TEST_P(Carousel, ArrowsAndLocksShowWhichChaptersAreOpen) {
    carousel.leftArrow = stage.add(EntityNode::create());
    carousel.rightArrow = stage.add(EntityNode::create());
    Chapter& second = carousel.pillar(1);
    second.lockClip = AssetFactory::createMovieClip("hud/hud", "PillarLock");
    const auto refresh = [&] {
        carousel.updateArrows();
        second.update(0);
    };

    refresh();
    EXPECT_FALSE(carousel.leftArrow->isVisible() || carousel.rightArrow->isActive());
    EXPECT_TRUE(second.lockClip->isPaused());

    hold(second.getProto()->open_condition.token, 1);
    refresh();
    EXPECT_TRUE(carousel.rightArrow->isActive());
    EXPECT_FALSE(second.lockClip->isPaused());
}

INSTANTIATE_ON_EVERY_SCREEN(Carousel);

}  // namespace
