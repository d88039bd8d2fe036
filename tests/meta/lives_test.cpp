/*
 * Covers how lives grow back, are spent on starting a level, return after a win and are replaced
 * by unlimited periods. The fixture begins with five of five lives, and tests set the stock, move
 * the clock and call regenerateLives or start. The number of saves is checked as well, because a
 * call that changes nothing must not write.
 */
#include <gmock/gmock.h>

#include "meta/game_helpers.h"
#include "records/economy/remote_config.h"
#include "runtime/wall_clock.h"
#include "support/meta/meta_game.h"

namespace game {
namespace {

using namespace support;

constexpr uint32_t kRegrowth = kHour / 2;

struct Lives : testing::Test, MetaGame {
    Lives() {
        addSmallEconomy();
        chapter = &addChapter("@one", 2);
        hold(kLifeMax, 5);
        hold(kLife, 5);
        state().regenerateLives();
    }

    bool start(bool free = false) {
        return GameHelpers::startLevel(editConfig<ConfLevel>("@one/2"), chapter, free, true);
    }

    const ConfChapter* chapter = nullptr;
};

TEST_F(Lives, ComeBackOnePerFullPeriodAndKeepTheRemainder) {
    hold(kLife, 1);
    // A period has to be exceeded, so exactly 1800 seconds bring nothing. At 3610 seconds two
    // lives come at once and 10 seconds remain, leaving 1790 to the next life and 3590 to both
    // missing ones.
    wait(kRegrowth);
    state().regenerateLives();
    EXPECT_EQ(held(kLife), 1u);

    wait(kRegrowth + 10);
    state().regenerateLives();
    state().regenerateLives();
    EXPECT_EQ(saves(), 1);

    restart();
    EXPECT_EQ(held(kLife), 3u);
    EXPECT_EQ(state().getTimeToRegenOneLife(), kRegrowth - 10);
    EXPECT_EQ(state().getTimeToRegenAllLives(), 2 * kRegrowth - 10);

    wait(kDay);
    EXPECT_EQ(state().getTimeToRegenOneLife(), 0u);
    state().regenerateLives();
    EXPECT_EQ(held(kLife), 5u);
}

TEST_F(Lives, TimeSpentFullEarnsNothing) {
    // Holding more than the maximum is allowed, and regeneration neither trims the surplus nor
    // saves.
    hold(kLife, 7);
    wait(kDay);
    state().regenerateLives();
    EXPECT_EQ(state().getTimeToRegenAllLives(), 0u);
    EXPECT_EQ(saves(), 0);

    // The day spent above the maximum is not credited: the missing life needs a whole period from
    // now.
    hold(kLife, 4);
    EXPECT_EQ(state().getTimeToRegenAllLives(), kRegrowth);
}

TEST_F(Lives, RegenerationEndsWhenTheStockItselfHasNoRoom) {
    // With a period of zero, one second is enough for any number of lives. The stock's own cap of
    // 3, below the maximum of 5, has to end the growth, and the second round must not save again.
    editConfig<ConfFirebase>("@config/firebase_default").regeneration_life_timeout = 0;
    editConfig<ProtoStock>(kLife).max_amount = 3;
    hold(kLife, 1);
    wait(1);
    state().regenerateLives();
    wait(1);
    state().regenerateLives();
    EXPECT_EQ(held(kLife), 3u);
    EXPECT_EQ(saves(), 1);
}

TEST_F(Lives, AWinGivesBackOnlyWhatWasSpentAndOnlyIfThereIsRoom) {
    hold(kLife, 3);
    // One life spent allows one return, so the second addLife leaves the stock at 3.
    state().spendLife();
    state().addLife();
    state().addLife();
    EXPECT_EQ(held(kLife), 3u);

    state().spendLife();
    state().spendLife();
    hold(kLife, 5);
    // There is no room for a life here, and the counter still drops to 0 although two were spent.
    state().addLife();
    EXPECT_EQ(held(kLife), 5u);
    EXPECT_EQ(state().getLifeCounter(), 0);
}

TEST_F(Lives, StartingALevelTakesOneAndSaves) {
    ASSERT_TRUE(start());
    ASSERT_EQ(navigator.levels.size(), 1u);
    const LevelStart& opened = navigator.levels[0];
    EXPECT_EQ(opened.level->id, chapter->levels[1]);
    EXPECT_EQ(opened.chapter, chapter);
    EXPECT_TRUE(opened.fromDailyQuests);
    EXPECT_EQ(opened.levelNumber, 2u);

    restart();
    EXPECT_EQ(held(kLife), 4u);
}

TEST_F(Lives, WithoutOneOnlyAFreeStartGoesAhead) {
    hold(kLife, 0);
    EXPECT_FALSE(start());
    EXPECT_TRUE(navigator.levels.empty());
    EXPECT_EQ(saves(), 0);
    // The refused start must not count as a life spent, or a later win would give one back.
    EXPECT_EQ(state().getLifeCounter(), 0);
    EXPECT_TRUE(start(true));
}

TEST_F(Lives, AreUnlimitedThroughTheLastSecondOfEachUnit) {
    // A unit lasts an hour, its last second included, so a start at exactly 3600 seconds uses up
    // nothing. One second later a start drops the spent unit and opens the next at a full hour.
    // When that has run out too, an ordinary life is taken.
    hold(kUnlimitedLives, 2);
    wait(kHour - 1);
    EXPECT_EQ(GameHelpers::getUnlimLifeCounter(), 1u);
    wait(1);
    start();
    EXPECT_EQ(held(kUnlimitedLives), 2u);

    wait(1);
    EXPECT_EQ(GameHelpers::getUnlimLifeCounter(), 0u);
    start();
    EXPECT_EQ(GameHelpers::getUnlimLifeCounter(), kHour);
    EXPECT_EQ(held(kLife), 5u);

    wait(kHour + 1);
    start();
    EXPECT_EQ(held(kUnlimitedLives), 0u);
    EXPECT_EQ(held(kLife), 4u);
}

TEST_F(Lives, ANewUnlimitedUnitDoesNotReviveAnExpiredOne) {
    hold(kUnlimitedLives, 1);
    wait(kHour + 1);
    // The expired unit is still in the stock at this point. It is replaced, giving 1 and not 2,
    // while the next reward adds to a running unit.
    stocks().economicsReward(StockAmount{kUnlimitedLives, 1});
    EXPECT_EQ(held(kUnlimitedLives), 1u);
    stocks().economicsReward(StockAmount{kUnlimitedLives, 1});
    EXPECT_EQ(held(kUnlimitedLives), 2u);
}

TEST_F(Lives, AClockSetBackKeepsAnUnlimitedPeriodRunning) {
    hold(kUnlimitedLives, 1);
    // The ten minutes are added to what is left: 3600 + 600 = 4200 seconds.
    runtime::advanceWallClock(-std::chrono::minutes(10));
    EXPECT_EQ(GameHelpers::getUnlimLifeCounter(), kHour + 10 * 60);
    EXPECT_TRUE(start());
    EXPECT_EQ(held(kUnlimitedLives), 1u);
    EXPECT_EQ(held(kLife), 5u);
}

}  // namespace
}  // namespace game
