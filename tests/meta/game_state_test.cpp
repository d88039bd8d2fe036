/*
 * Checks what the game keeps when it is saved, torn down and loaded again. Most tests change the
 * live state, restart or destroy a singleton, and then compare the live state or the lists read
 * back from the save. Others cover the loading rules, the timers, the starting grant and the
 * withdrawal of reminders. Because the state lives in singletons, the order of destroying,
 * refilling and restarting matters.
 */
#include <gmock/gmock.h>

#include "meta/presentation.h"
#include "meta/save/save_load_manager.h"
#include "records/economy/jewelry.h"
#include "records/economy/notifications.h"
#include "records/economy/settings.h"
#include "runtime/scheduler.h"
#include "services/notification_manager.h"
#include "support/meta/meta_game.h"
#include "support/resources/configs.h"

namespace game {
namespace {

using namespace support;
using testing::ElementsAre;

struct GameState : testing::Test, MetaGame {
    GameState() {
        addSmallEconomy();
        level = &editConfig<ConfLevel>(addChapter("@one", 1).levels[0]);
    }

    // Reads the save itself instead of the live state, so a test sees what was really written. At
    // least one save must have happened, since at(0) throws when there is no world.
    static DataCollections savedLists() { return SaveLoadManager::getInstance().load().world.at(0).collections; }

    const ConfLevel* level = nullptr;
};

TEST_F(GameState, SurvivesARestart) {
    DataLogin login;
    login.player_id = 7;
    state().setLogin(login);
    state().setCurrentCrystal(2);
    state().getYourSelectedModifiers()[3] = 4;
    state().getRewards().economicsReward(StockAmount{kMaterial, 9});
    state().getTutorialStocks().economicsReward(StockAmount{kMaterial, 1});
    state().getCraft().setAll({{.proto_id = 5}});
    state().getDailyQuestsManager().load({{.id = 1, .goal = 6}});
    state().getLimits().inc({LimitKind::SkippedLevel, level->id});
    Presentation::getInstance().muteMusic(true);
    hold(kGold, 120);
    win(*level, 2, 500);
    // The snapshot is taken right after the win and is what the restarted game must equal.
    const DataGame before = state().getGameData();
    EXPECT_EQ(before.version, "0.171");
    EXPECT_EQ(before.day, 1u);
    EXPECT_THAT(before.world.at(0).settings, ElementsAre(DataUserSetting{2, 0}, DataUserSetting{1, 1}));

    // Both sound settings are flipped after the snapshot. Equality after the restart therefore
    // shows that loading puts them back, and that they do not merely linger in Presentation.
    Presentation::getInstance().muteMusic(false);
    Presentation::getInstance().muteSfx(true);
    wait(kHour);
    restart();
    EXPECT_EQ(state().getGameData(), before);
    EXPECT_EQ(held(kGold), 120u);
    EXPECT_EQ(state().getRewards().amountOf(kMaterial), 9u);
    EXPECT_EQ(state().getYourSelectedModifiers().at(3), 4u);
    EXPECT_EQ(state().getWorld().player.id, 7u);
    EXPECT_EQ(state().getCraft().getAll().size(), 1u);
    EXPECT_EQ(state().getDailyQuestsManager().getQuests().size(), 1u);
    EXPECT_TRUE(state().isLevelSkipped(*level));
    // Tutorial stocks are the exception: the unit granted above is not carried over.
    EXPECT_TRUE(state().getTutorialStocks().isEmpty());
}

TEST_F(GameState, KeepsTheBestResultAndCountsEachAttemptOnce) {
    state().upFail(*level, 1);
    state().save();
    EXPECT_FALSE(state().isLevelCompleted(*level));

    // Stars and score are kept as separate maxima: 2 stars come from this win and 900 points from
    // the next. The saves in between must not count an attempt again.
    win(*level, 2, 500);
    win(*level, 1, 900);
    state().save();
    EXPECT_TRUE(state().isLevelCompleted(*level));
    EXPECT_THAT(savedLists().levels, ElementsAre(DataLevel{.id = 1, .fail = 1, .win = 2, .level = level->id}));
    EXPECT_THAT(savedLists().rounds,
                ElementsAre(DataRound{
                    .id = 1, .fail = 1, .win = 4, .level = level->id, .round = 1, .stars = 2, .scores = 900}));
}

TEST_F(GameState, StoresALevelAsOneRoundWithTheBestOfAll) {
    // This result brings the 800 points and the win below brings the 2 stars, and the one stored
    // round combines them.
    state().upWinRound(*level, 2, 1, 800);
    win(*level, 2, 500);
    restart();
    EXPECT_EQ(savedLists().rounds.size(), 1u);
    EXPECT_EQ(state().stars4LevelRound(level, 1), 2u);
    EXPECT_EQ(state().score4LevelRound(level, 1), 800u);
    EXPECT_EQ(state().stars4LevelRound(level, 2), 3u) << "a completed level's round without a result has all stars";
    EXPECT_EQ(state().stars4LevelRound(nullptr, 1), 0u);
}

TEST_F(GameState, ALevelThatLeftTheBundleKeepsItsStarsSoSavingGoesOn) {
    win(*level, 2, 500);
    // Emptying the configs and adding back only the small economy removes the level's record,
    // while the saved result still refers to its id.
    ConfigManager::destroyInstance();
    addSmallEconomy();
    restart();

    EXPECT_TRUE(state().save());
    EXPECT_EQ(savedLists().rounds.at(0).stars, 2u);
    EXPECT_EQ(savedLists().rounds.at(0).scores, 500u);
}

TEST_F(GameState, WritesNothingUntilTheLoadHasEndedHoweverItWent) {
    // Destroying the game makes the next state() a new one that has not loaded yet, which is the
    // phase in which saving must be refused.
    Game::destroyInstance();
    std::vector<DataError> answers;
    state().loadAsync([&](DataError error) { answers.push_back(error); });
    state().onSave();
    EXPECT_FALSE(state().save());
    EXPECT_EQ(saves(), 0);

    // This answer ends the load with an error, reported exactly once. Saving opens up all the
    // same, because it waits for the end of the load and not for its success.
    SaveLoadManager::getInstance().receiveCloudState("");
    EXPECT_THAT(answers, ElementsAre(testing::Ne(kDataOk)));
    state().offSave();
    EXPECT_TRUE(state().save());
}

TEST_F(GameState, TimersSaveNothingAndEndWithTheGame) {
    state().onSave();
    runtime::Scheduler& scheduler = runtime::Scheduler::getInstance();
    scheduler.update(200);
    EXPECT_EQ(saves(), 0);

    // Taken before the game is destroyed. Afterwards the address serves only as the key under
    // which the scheduler filed the timer and must not be dereferenced.
    const void* owner = &state();
    EXPECT_TRUE(scheduler.isScheduled(owner, "remote save"));
    Game::destroyInstance();
    EXPECT_FALSE(scheduler.isScheduled(owner, "remote save"));
}

TEST_F(GameState, LoadingNeedsAWorldAndKeepsANewerReferrer) {
    DataGame saved;
    // A save with a login but no world is ignored as a whole, so the player id stays 0.
    saved.login.emplace_back().player_id = 7;
    state().loadData(saved);
    EXPECT_EQ(state().getLogin().player_id, 0u);

    saved.world.emplace_back().player.install_referral = "old";
    state().loadData(saved);
    EXPECT_EQ(state().getWorld().player.install_referral, "old");
    // A referrer already in the live state wins over the saved one; the load above could fill in
    // "old" because none was set yet.
    state().getWorld().player.install_referral = "new";
    state().loadData(saved);
    EXPECT_EQ(state().getWorld().player.install_referral, "new");
}

TEST_F(GameState, TheStartingGrantIsGivenOnceAndNeedsItsMarker) {
    auto& initial = addConfig<ConfInitial>("@config/initial");
    // So far this is only an id. The grant is withheld until a stock with that id exists, which
    // the test adds further down.
    initial.initial_resource = configId("@resource/initial");
    initial.initial_stocks = {{kGold, 500}};
    state().initialReward("@config/initial");
    EXPECT_EQ(held(kGold), 0u);

    addConfig<ProtoStock>("@resource/initial");
    EXPECT_TRUE(state().isFirstRun());
    state().initialReward("@config/initial");
    // The marker has to survive the restart, or the next call would raise the gold to 1000.
    restart();
    EXPECT_FALSE(state().isFirstRun());
    state().initialReward("@config/initial");
    EXPECT_EQ(held(kGold), 500u);
}

TEST_F(GameState, WithdrawsTheRemindersOfLivesGiftsAndCraftedJewelry) {
    const auto add = [](const std::string& name) { return addConfig<ConfNotification>("@notifications/" + name).id; };
    const ConfigId ring = addConfig<ProtoJewelry>("@ring").id;
    auto& crown = addConfig<ProtoJewelry>("@crown");
    crown.token = kMaterial;
    // Three crafts lead to two reminders: the ring has no token and uses "craft", the crown has
    // one and uses "craft_complete", and gold is not jewelry and adds nothing.
    state().getCraft().setAll({{.proto_id = ring}, {.proto_id = kGold}, {.proto_id = crown.id}});

    // The expected calls are recorded by cancelling each reminder directly, in the order in which
    // removeNotifications must do it.
    for (const NotificationKey& key :
         {NotificationKey(add("energy_full")), NotificationKey(add("daily")), NotificationKey(add("craft"), ring),
          NotificationKey(add("craft_complete"), crown.id)}) {
        os_notification_cancel(crc32(key.name));
    }
    const std::vector<std::string> expected = host.calls("removeNotification");
    // Guards the final comparison, which would also succeed if both lists were empty.
    ASSERT_EQ(expected.size(), 4u);
    host.forgetCalls();

    state().removeNotifications();
    EXPECT_EQ(host.calls("removeNotification"), expected);
}

}  // namespace
}  // namespace game
