/*
 * Follows scene changes through the director and checks how view and scene sizes map to each
 * other. A Diarist writes its events into a shared diary; after lets one frame pass, hits a key
 * and returns what was written, emptying the diary for the next call. A missing key entry thus
 * means that input was held back.
 */
#include "engine/director.h"

#include <gmock/gmock.h>

#include "engine/app/view.h"
#include "support/engine/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

/// Writes down what happens to it.
class Diarist : public Node {
public:
    Diarist(Diary& diary, std::string name) : _diary(diary) {
        setName(std::move(name));
        listen<KeyListener>()->onReleased = [this](Key) { write("key"); };
    }
    ~Diarist() override { write("dies"); }

private:
    void onEnter() override { write("enters"); }
    void onEnterTransitionDidFinish() override { write("is shown"); }
    void onExit() override { write("exits"); }
    void write(const std::string& event) { _diary.push_back(getName() + " " + event); }

    Diary& _diary;
};

class SceneChange : public testing::Test {
protected:
    void request(const std::string& name, float fadeSeconds) {
        Director::getInstance().replaceScene(make<Scene>(make<Diarist>(diary, name)), fadeSeconds);
    }

    /// What has happened after a frame of that length and a key.
    Diary after(float seconds) {
        stage.step(seconds);
        stage.hitKey(Key::Back);
        return std::exchange(diary, {});
    }

    void SetUp() override {
        request("menu", 0);
        EXPECT_THAT(diary, IsEmpty());
        EXPECT_THAT(after(0), ElementsAre("menu enters", "menu is shown", "menu key"));
    }

    // Declared before stage and so destroyed after it, because a Diarist that dies with the stage
    // still writes here.
    Diary diary;
    support::Stage stage;
};

TEST_F(SceneChange, AFadeSwapsInItsMiddleAndHoldsInputBackUntilItsEnd) {
    request("level", 2);
    // The fade's middle is at 1 s: 0.9 is before it, 1.1 past it, and 2.1 past the end, where keys
    // get through again.
    EXPECT_THAT(after(0.9f), IsEmpty());
    EXPECT_THAT(after(0.2f), ElementsAre("menu exits", "menu dies", "level enters"));
    EXPECT_THAT(after(1), ElementsAre("level is shown", "level key"));
    EXPECT_THAT(after(1), ElementsAre("level key"));
}

TEST_F(SceneChange, ARequestBeforeTheMiddleTakesOverAndALaterOneWaits) {
    request("first", 2);
    after(0.5f);
    request("second", 2);
    // The first scene gives way before it has entered, so it dies without an exit. The third is
    // requested after the middle and waits for the second to be shown.
    EXPECT_THAT(after(1), ElementsAre("menu exits", "menu dies", "second enters", "first dies"));
    request("third", 0);
    EXPECT_THAT(after(1), ElementsAre("second is shown"));
    EXPECT_THAT(after(0), ElementsAre("second exits", "second dies", "third enters", "third is shown", "third key"));
}

TEST_F(SceneChange, ANodeAddedLaterHearsOfTheFinishedTransitionAtOnce) {
    stage.add(make<Diarist>(diary, "window"));
    EXPECT_THAT(diary, ElementsAre("window enters", "window is shown"));
}

TEST(Screen, TheVisibleHeightFollowsTheViewWithinLimits) {
    // The width stays 640 and the height is 640 * h / w, kept between 960 and 1386: 1080 by 1920
    // gives 1137.8, rounded to 1138, while 1920 by 1080 would give 360.
    const struct {
        PixelSize view;
        float height;
    } cases[] = {{{320, 480}, 960}, {{1080, 1920}, 1138}, {{1920, 1080}, 960}, {{300, 900}, 1386}};
    for (const auto& [view, height] : cases) {
        Director::getInstance().setView(std::make_unique<View>(view));
        Director::getInstance().setDesignResolution({640, 960});
        EXPECT_EQ(Director::getInstance().getVisibleSize(), (Size{640, height}));
    }
}

TEST(Screen, OtherShapesGetBarsAndTouchesAreMappedThroughThem) {
    const Size visible{640, 960};
    const View wide({1000, 480});
    // The scale is the smaller of 1000 / 640 and 480 / 960, thus 0.5, which leaves (1000 - 320) /
    // 2 = 340 for each bar. Touches count y from the top: 960 - 10 / 0.5 = 940.
    EXPECT_EQ(wide.getViewport(visible), (PixelRect{340, 0, 320, 480}));
    EXPECT_EQ(wide.toScene({350, 10}, visible), (Vec2{20, 940}));

    const View tall({320, 1000});
    EXPECT_EQ(tall.getViewport(visible), (PixelRect{0, 260, 320, 480}));
    EXPECT_EQ(tall.toScene({320, 740}, visible), (Vec2{640, 0}));

    // 1138 * 2.25 is 2560.5; rounding it up fills the view and leaves no bar of one pixel.
    EXPECT_EQ(View({1440, 2561}).getViewport({640, 1138}), (PixelRect{0, 0, 1440, 2561}));
}

}  // namespace
}  // namespace engine
