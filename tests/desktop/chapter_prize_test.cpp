/*
 * Opens the prize window for a made-up chapter in the running game, restarts the game with or
 * without a box opened, and checks that the gold has grown by exactly one prize.
 */
#include "support/desktop/whole_game.h"
#include "support/resources/configs.h"
#include "windows/level/safe_gamble_wnd.h"
#include "windows/running_scene.h"

namespace game {
namespace {

TEST(ChapterPrize, IsPaidOnceWheneverThePlayerQuits) {
    constexpr uint32_t kPrize = 70;
    support::WholeGame game;
    game.launchToMap();
    for (const bool opensABox : {false, true}) {
        // Read anew in each round, because the first round's 70 is still held in the second.
        const uint32_t gold = support::MetaGame::held(kGold);
        auto& chapter = support::addConfig<ConfChapter>("@prize");
        StarsReward& milestone = chapter.srewards.emplace_back();
        milestone.probability = {1};
        ConfReward& item = milestone.reward.emplace_back().all.emplace_back();
        item.proto_id = kGold;
        item.amount = kPrize;

        show_window_on_running_scene(SafeGambleWnd::create(&chapter, 0));
        game.awaitWindow("SafeGambleWindow");
        if (opensABox) game.tap("s1");
        game.restart();
        EXPECT_EQ(support::MetaGame::held(kGold), gold + kPrize) << "opens a box: " << opensABox;
    }
}

}  // namespace
}  // namespace game
