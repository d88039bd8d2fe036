/*
 * Covers how daily quests are drawn, completed, paid and kept across restarts. createNewIfNeed
 * draws one quest per configured task once a day has passed, update marks a quest done by task
 * type and level id, and applyReward pays a finished one. The fixture has two tasks and two
 * completed levels, just enough goals, so a third task runs short.
 */
#include <gmock/gmock.h>

#include <set>

#include "meta/game_helpers.h"
#include "support/kavrel/random_seed.h"
#include "support/meta/meta_game.h"
#include "support/resources/configs.h"

namespace game {
namespace {

using namespace support;

/// Two tasks, and a player who has completed the first two of three levels.
struct DailyQuests : testing::Test, MetaGame {
    DailyQuests() {
        addSmallEconomy();
        chapter = &addChapter("@one", 3);
        win(editConfig<ConfLevel>("@one/1"));
        win(editConfig<ConfLevel>("@one/2"));
        addTask(kGold, 5, 5);
        addTask(kMaterial, 1, 3);
    }

    void addTask(ConfigId stock, uint32_t min, uint32_t max) {
        ConfDailyTask& task = conf.tasks.emplace_back();
        task.type = EnumTypeDailyTask::WinLevel;
        task.proto_id = stock;
        task.min = min;
        task.max = max;
    }

    static DailyQuestsManager& manager() { return state().getDailyQuestsManager(); }
    // Returns a copy, so a test has to ask again after each change to the manager.
    static DataDailyQuests quest(size_t index) { return manager().getQuests().at(index); }

    ConfDailyQuests& conf = addConfig<ConfDailyQuests>("@config/daily_quests");
    ConfChapter* chapter = nullptr;
};

TEST_F(DailyQuests, AskForDifferentCompletedLevelsOfOpenChapters) {
    // The level in this chapter is completed as well, so only the closed chapter keeps it out of
    // the draw.
    addChapter("@locked", 1).open_condition.under_construction = 1;
    win(editConfig<ConfLevel>("@locked/1"));
    // The fixed seed makes the twenty draws repeatable; the checks on both goals and all three
    // amounts depend on that.
    seedRandom(1);

    std::set<uint32_t> firstGoals, amounts;
    for (int day = 0; day < 20; ++day, wait(kDay)) {
        manager().createNewIfNeed();
        EXPECT_THAT((std::vector{quest(0).goal, quest(1).goal}),
                    testing::UnorderedElementsAre(chapter->levels[0], chapter->levels[1]));
        firstGoals.insert(quest(0).goal);
        amounts.insert(quest(1).reward_value);
    }
    EXPECT_EQ(firstGoals.size(), 2u);
    EXPECT_THAT(amounts, testing::ElementsAre(1, 2, 3));
    // Ids start over with each draw: after twenty days the second quest is still number 2.
    EXPECT_EQ(quest(1).id, 2u);
}

TEST_F(DailyQuests, LastOnePeriodAcrossRestarts) {
    manager().createNewIfNeed();
    // One second short of a day, neither the restart nor the new call may draw again. The
    // indicator gains one per draw, so it shows 1 here and 2 a second later.
    wait(kDay - 1);
    restart();
    manager().createNewIfNeed();
    EXPECT_EQ(held(kDailyIndicator), 1u);
    wait(1);
    manager().createNewIfNeed();
    EXPECT_EQ(held(kDailyIndicator), 2u);
    EXPECT_EQ(manager().getQuests().size(), 2u);
}

TEST_F(DailyQuests, PayOnceAndOnlyWhenDone) {
    manager().createNewIfNeed();
    EXPECT_TRUE(manager().isAlarm());
    // A fresh draw raises the alarm through the indicator. With that cleared, only a quest ready
    // to be claimed can raise it.
    hold(kDailyIndicator, 0);
    manager().applyReward(1);
    manager().update(EnumTypeDailyTask::Unused2, quest(0).goal);
    EXPECT_FALSE(manager().isAlarm());
    EXPECT_EQ(held(kGold), 0u);

    manager().update(EnumTypeDailyTask::WinLevel, quest(0).goal);
    EXPECT_TRUE(manager().isAlarm());
    manager().applyReward(1);
    restart();
    // The claimed status was saved, so repeating the win and the claim leaves the gold at 5.
    manager().update(EnumTypeDailyTask::WinLevel, quest(0).goal);
    manager().applyReward(1);
    EXPECT_EQ(held(kGold), 5u);
    EXPECT_EQ(quest(0).status, kQuestClaimed);
    EXPECT_EQ(quest(1).status, kQuestOpen);
}

TEST_F(DailyQuests, AreDrawnAsSoonAsTheirConditionHolds) {
    conf.start_condition.token = kMaterial;
    manager().createNewIfNeed();
    EXPECT_TRUE(manager().getQuests().empty());
    EXPECT_EQ(held(kDailyIndicator), 0u);

    hold(kMaterial, 1);
    manager().createNewIfNeed();
    EXPECT_TRUE(manager().isActive());
    hold(kMaterial, 0);
    EXPECT_FALSE(manager().isAlarm());
}

TEST_F(DailyQuests, AreInactiveWhenTheLevelsRunOut) {
    // Quests do not share a level, so the third finds none and gets goal 0, which makes the whole
    // set inactive.
    addTask(kGold, 1, 1);
    manager().createNewIfNeed();
    EXPECT_EQ(quest(2).goal, 0u);
    EXPECT_FALSE(manager().isActive());
}

}  // namespace
}  // namespace game
