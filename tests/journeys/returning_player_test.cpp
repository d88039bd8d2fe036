// Someone who has played before comes back, again and again.
#include "journey.h"
#include "records/economy/remote_config.h"
#include "runtime/files.h"
#include "sound/sound_system.h"
#include "support/kavrel/record_forms.h"

namespace {

using namespace game;
using namespace std::chrono_literals;
using support::MetaGame;

// Starts with levels 1 to 4 won, 5 open and 550 gold, which the sums below build on. The screen
// can be chosen by a subclass.
class ReturningPlayer : public support::JourneyTest {
protected:
    explicit ReturningPlayer(support::Screen screen = {}) : JourneyTest(screen) {
        startAt(5);
        // Works on a copy of the default document, which can be read only once the game has
        // loaded.
        _remote = ConfigManager::getInstance().require<ConfFirebase>("@config/firebase_default");
    }

    /// Adds to the operator's document, which the next launch fetches.
    void sendEvent(const char* uuid, const char* addressee, EnumTypeFirebaseEvent::Value kind, uint32_t goldAmount) {
        // Events add up: each call writes the earlier ones again, so a later launch meets them a
        // second time.
        ConfFirebaseEvent& event = _remote.events.emplace_back();
        event.uuid = uuid;
        event.pid = addressee;
        event.type_ev = kind;
        // Cost and reward hold the same amount, so that one helper serves gifts and charges alike.
        event.cost.items = {{kGold, goldAmount}};
        event.reward.p = event.reward.p_max = 1;
        event.reward.proto_id = kGold;
        event.reward.amount = goldAmount;
        runtime::writeFile(folder() + "remote.json", support::toJson(_remote));
    }

private:
    ConfFirebase _remote;
};

// The gold goes from 550 to 850 with the gift and to 650 with the charge. A gift applied twice
// would show 950 at that point.
TEST_F(ReturningPlayer, ARemoteGiftAndAChargeAreAppliedOnce) {
    sendEvent("sorry", "ALL", EnumTypeFirebaseEvent::Gift, 300);
    sendEvent("prize", "someone else", EnumTypeFirebaseEvent::Gift, 1000);
    // Only as far as the menu, since going on to the map would close the gift's window before it
    // can be checked.
    launchToMenu();
    ASSERT_EQ(onTop(), "BuyCompleteWindow");
    EXPECT_EQ(text("txt_gold_amount"), "300");
    press("btn_get");
    EXPECT_TRUE(isOnMap());
    EXPECT_EQ(text("gold_count"), "850");

    // The gift is still in the document when the charge joins it.
    sendEvent("refund", kUserId, EnumTypeFirebaseEvent::Charge, 200);
    launchToMenu();
    EXPECT_TRUE(isOnMap());
    EXPECT_EQ(text("gold_count"), "650");

    // Neither comes back with a new map, after a start without the document, or with it.
    enterLevel(5);
    returnToMap();
    launchToMenu({{Request::RemoteConfig, {Outcome::Fail}}});
    EXPECT_EQ(text("gold_count"), "650");
    // This starts the game once more, now with the document, and so covers the last of the three
    // cases.
    expectSavedAndNoErrors();
    EXPECT_TRUE(isOnMap());
}

// The gift of the starting day is already taken, so the absences count from there.
TEST_F(ReturningPlayer, TheDailyGiftGrowsUntilADayIsMissed) {
    const auto comeBackAfter = [this](std::chrono::hours absence) {
        quit();
        wait(absence);
        launchToMenu();
    };
    const uint32_t hammers = held("@boosters/booster_hammer");

    comeBackAfter(12h);
    EXPECT_TRUE(isOnMap());
    // Together with the 12 hours before, 25 have passed since the last gift: the next day, but
    // none missed.
    comeBackAfter(13h);
    EXPECT_TRUE(isShown("day2/current"));
    press("btn_get");
    EXPECT_EQ(held("@boosters/booster_hammer"), hammers + 1);

    // More than two days without a visit, so the row starts again. The first day's gift is 50
    // gold, from 550 to 600.
    comeBackAfter(50h);
    EXPECT_TRUE(isShown("day1/current"));
    press("btn_get");
    EXPECT_EQ(text("gold_count"), "600");
    expectSavedAndNoErrors();
}

TEST_F(ReturningPlayer, TheSettingsHoldInALevelAndAfterARestart) {
    press("btn_settings");
    EXPECT_EQ(text("txt_playerid"), std::string("ID:") + kUserId);
    // Each press flips the switch, so this turns the music off and the one near the end turns it
    // on again.
    press("music_switch");
    press("close_btn");

    enterLevel(1);
    ASSERT_TRUE(player.waitForTurn());
    press("btn_settings");
    EXPECT_TRUE(isShown("music_switch/toggle_off"));
    press("sound_switch");

    // One setting was changed on the map and one in a level; both must outlive the restart.
    expectSavedAndNoErrors();
    EXPECT_TRUE(SoundSystem::getInstance().isMusicMuted());
    EXPECT_TRUE(SoundSystem::getInstance().isSfxMuted());
    press("btn_settings");
    press("music_switch");

    expectSavedAndNoErrors();
    press("btn_settings");
    EXPECT_TRUE(isShown("music_switch/toggle_on"));
    EXPECT_TRUE(isShown("sound_switch/toggle_off"));
}

TEST_F(ReturningPlayer, ALevelWaitsInTheBackground) {
    enterLevel(1);
    ASSERT_TRUE(player.waitForTurn());
    // Refers to the running level's board, so it is of use only until the return to the map.
    const GridData& board = player.grid().board();
    const uint32_t moves = board.getMoves();

    // Called away in the middle of a move, with a finger still on the screen.
    const Move move = board.getPossibleMoves().front();
    stage().press(player.locationOf(move.from->getPosition()));
    stage().moveTo(player.locationOf(move.to->getPosition()));
    // Long enough for the swap to begin, too short for it to finish.
    run(0.1f);
    loop().pause();
    // Read after the pause, so that whatever the first tenth of a second brought is already
    // counted.
    const uint32_t score = board.getScore();
    // Neither frames nor hours may move the board while the game is paused.
    run(5);
    wait(3h);
    EXPECT_EQ(board.getScore(), score);

    loop().resume();
    ASSERT_TRUE(player.waitForTurn());
    // The interrupted move is played out after all, and costs exactly one move.
    EXPECT_GT(board.getScore(), score);
    EXPECT_EQ(board.getMoves(), moves - 1);
    ASSERT_TRUE(playLevel());
    returnToMap();
    // Winning gives back the life that the attempt took.
    EXPECT_EQ(text("lives_count"), "5/5");

    // A game that is closed in the background has lost the attempt, and nothing else.
    enterLevel(5);
    ASSERT_TRUE(player.waitForTurn());
    loop().pause();
    // Quits while still paused, without coming back to the level first. The life stays spent,
    // hence 4 of 5.
    expectSavedAndNoErrors();
    EXPECT_EQ(text("lives_count"), "4/5");
    EXPECT_TRUE(isShown("lvl5/current"));
}

class RussianPlayer : public ReturningPlayer {
protected:
    RussianPlayer() : ReturningPlayer({Language::Russian, 1386}) {}

    void expectTitle(const std::string& title) {
        EXPECT_EQ(text("txt_title"), title);
        // Named after the window on top, so that each window is looked at under a name of its own.
        expectPresentable("journey_" + onTop());
    }
};

TEST_F(RussianPlayer, ReadsRussianAllTheWay) {
    // The game keeps running while the day changes, so the gift has to appear without a new
    // launch.
    wait(25h);
    awaitWindow("DailyGiftWindow");
    expectTitle("Ежедневный бонус");
    press("btn_get");
    EXPECT_EQ(text("txt_chapter"), "Солнечный сад");
    press("btn_shop");
    expectTitle("МАГАЗИН");
    press("close_btn");

    // Set before the level is entered. Level 2 counts as won already, but can be played again.
    makeHopeless(2, 1);
    enterLevel(2);
    ASSERT_FALSE(playLevel());
    EXPECT_THAT(text("txt_level_num"), testing::StartsWith("Уровень"));
    expectTitle("НЕТ ХОДОВ");
    press("close_btn");
    expectTitle("НЕУДАЧА");

    // Changed while the defeat is still showing, so that the retry starts with the easy condition.
    makeEasy(2, 1);
    pressForLevel("btn_continue");
    ASSERT_TRUE(playLevel());
    expectTitle("ПОБЕДА!");
    // Leaving the victory ends the level, so this waits for the menu and not just for a window to
    // close.
    pressForMenu("close_btn");
    expectSavedAndNoErrors();
}

}  // namespace
