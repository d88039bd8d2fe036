// What a player sees from the splash to the map, in both languages and on the shortest and the tallest screen.
#include "meta/game_helpers.h"
#include "records/economy/chapters.h"
#include "scenes/menu/main_menu_scene.h"
#include "support/desktop/whole_game.h"

namespace {

using namespace game;
using testing::ElementsAre;

// The test's parameter goes to the game's constructor, so each test plays a whole game on each
// screen.
class MenuLooks : public testing::TestWithParam<support::Screen>, public support::WholeGame {
protected:
    MenuLooks() : WholeGame(GetParam()) {}

    void turnPage(const char* arrow) {
        tap(arrow);
        settle();
    }
};

TEST_P(MenuLooks, Splash) {
    // The remote values are held back for 5 seconds, so the splash is still up after 2.
    launch({{Request::RemoteConfig, {.delaySeconds = 5}}});
    run(2);
    EXPECT_THAT(text("txt_copyright"), testing::Not(testing::IsEmpty()));
    expectPresentable("splash");
}

TEST_P(MenuLooks, NewPlayer) {
    launchToMap();
    expectPresentable("map_new");
    EXPECT_LT(support::WindowScene::screenBox(node("low_bar")).origin.y, 1) << "the bar stands on the bottom edge";

    for (const char* button : {"safe", "btn_settings"}) {
        tap(button);
        settle();
        expectPresentable(std::string("map_") + button);
        tap("close_btn");
        settle();
    }
    pressBack();
    settle();
    EXPECT_THAT(openWindows(), ElementsAre("LevelSelectWindow", "QuitWindow"));
    expectPresentable("quit");
}

TEST_P(MenuLooks, AdvancedPlayer) {
    launchToMap();
    uint32_t won = 0;
    for (const ConfChapter* chapter : GameHelpers::getChapters()) {
        // A chapter whose condition asks for a token gets one, apart from the wins below.
        if (const ConfigId token = chapter->open_condition.token) support::MetaGame::hold(token, 1);
        for (const ConfLevel* level : GameHelpers::getLevels(*chapter)) {
            // The first 52 levels are won with varied results from 1 to 3: the 3rd has 9 % 7 % 3 =
            // 2 and so gets 3, the 7th has 0 and gets 1. The 53rd is then the next to play, which
            // the third page shows as lvl13.
            if (++won <= 52) support::MetaGame::win(*level, 1 + won * won % 7 % 3);
        }
    }
    restart();
    expectPresentable("map_first");
    turnPage("arrow_right");
    expectPresentable("map_second");
    turnPage("arrow_right");
    EXPECT_TRUE(isShown("lvl13/current"));
    expectPresentable("map_third");
}

INSTANTIATE_ON_EVERY_SCREEN(MenuLooks);

}  // namespace
