/*
 * Checks how progress through chapters and levels is worked out from the configuration and the
 * player's state. Every test starts with two chapters, of three and seven levels, and then changes
 * the configuration in place, wins levels or hands out items before asking the helpers again. The
 * helpers are static and read the shared state, so the order of these changes and questions
 * matters.
 */
#include <gmock/gmock.h>

#include <set>

#include "meta/conditions.h"
#include "meta/game_helpers.h"
#include "records/board/rule.h"
#include "support/kavrel/random_seed.h"
#include "support/meta/meta_game.h"
#include "support/resources/configs.h"

namespace game {
namespace {

using namespace support;
using testing::ElementsAre;

struct Chapters : testing::Test, MetaGame {
    Chapters() {
        addSmallEconomy();
        // The addresses are kept for the whole test, so the first chapter must stay where it is
        // when the second is added.
        one = &addChapter("@one", 3);
        two = &addChapter("@two", 7);
    }

    static ConfLevel& level(const char* name) { return editConfig<ConfLevel>(name); }
    static void winAll(const ConfChapter& chapter) {
        for (const ConfLevel* each : GameHelpers::getLevels(chapter)) win(*each);
    }

    ConfChapter* one = nullptr;
    ConfChapter* two = nullptr;
};

TEST_F(Chapters, TheCurrentLevelIsTheFirstNotCompleted) {
    // The second level is won while the first is not, so a helper that looked for the last win
    // would go wrong here.
    win(level("@one/2"));
    EXPECT_EQ(GameHelpers::getCurrentLevel(), &level("@one/1"));
    EXPECT_EQ(GameHelpers::getLevelDisplacement(0, 0), one->levels[0]);
    // A displacement of 1 lands on the second level although it is won already, and 3 stops at the
    // last level of the chapter.
    EXPECT_EQ(GameHelpers::getLevelDisplacement(0, 1), one->levels[1]);
    EXPECT_EQ(GameHelpers::getLevelDisplacement(0, 3), one->levels[2]);

    winAll(*one);
    EXPECT_EQ(GameHelpers::getCurrentChapter(), two);
    winAll(*two);
    EXPECT_EQ(GameHelpers::getCurrentChapter(), nullptr);
    EXPECT_EQ(GameHelpers::getCurrentLevel(), nullptr);
    // With no level left to play there is no id to return, so the result is 0.
    EXPECT_EQ(GameHelpers::getLevelDisplacement(0, 0), 0u);
}

TEST_F(Chapters, LevelsAreNumberedAcrossChapters) {
    EXPECT_EQ(GameHelpers::getLevelNum(two->levels[0]), 4u);
    // An unknown level gets the number after the last one: 3 + 7 + 1 = 11.
    EXPECT_EQ(GameHelpers::getLevelNum(configId("@nowhere")), 11u);
}

TEST_F(Chapters, TheMapOpensCompletedAndSkippedLevelsAndTheNextOne) {
    const std::vector<ConfigId> ids = two->levels;
    // The unknown id sits in the middle, to show that it leaves no entry and does not disturb the
    // levels after it.
    two->levels = {ids[0], configId("@missing"), ids[1], ids[2], ids[3]};
    win(level("@two/1"), 2);
    state().getLimits().inc({LimitKind::SkippedLevel, ids[1]});

    ChapterInfo info;
    GameHelpers::getChapterInfo(*two, info);
    // The skipped level is open with no stars, and the one after it is the next to play. The last
    // level stays closed.
    EXPECT_THAT(info, ElementsAre(LevelInfo{ids[0], 2, true, false}, LevelInfo{ids[1], 0, true, false},
                                  LevelInfo{ids[2], 0, true, true}, LevelInfo{ids[3], 0, false, false}));
}

TEST_F(Chapters, StarsAddUpOverEveryRoundAndReachRewardSteps) {
    level("@one/2").stages.resize(2);
    win(level("@one/1"), 1);
    win(level("@one/2"), 2);
    // Won with 2, the level of two rounds counts 2 + 3; with the 1 of the other level that makes
    // 6.
    EXPECT_EQ(GameHelpers::getStars4Chapter(*one), 1u + 2 + 3);

    EXPECT_EQ(GameHelpers::getChapterRewardIndex(*one, 99), 0u);
    for (uint32_t stars : {10, 20, 30}) one->srewards.emplace_back().stars = stars;
    // The result is the number of steps reached, and a step is reached with exactly its stars: 9
    // reaches none, 10 the first, 25 two.
    for (auto [stars, step] : {std::pair{9u, 0u}, {10u, 1u}, {25u, 2u}, {30u, 3u}}) {
        EXPECT_EQ(GameHelpers::getChapterRewardIndex(*one, stars), step) << stars;
    }
}

TEST_F(Chapters, ALevelBelongsToTheFirstChapterThatNamesIt) {
    auto& stray = addConfig<ConfLevel>("@stray");
    stray.modifiers = {kMaterial};
    EXPECT_EQ(GameHelpers::find_chapter(stray), nullptr);
    // The level carries the modifier, but as long as no chapter names it, it is not found.
    EXPECT_EQ(GameHelpers::find_level(kMaterial), nullptr);

    two->levels.push_back(stray.id);
    EXPECT_EQ(GameHelpers::find_chapter(stray), two);
    // A boss level counts as named by its chapter too, and this chapter comes before the other.
    one->boss_level = stray.id;
    EXPECT_EQ(GameHelpers::find_chapter(stray), one);
    EXPECT_EQ(GameHelpers::find_level(kMaterial), &stray);
}

TEST_F(Chapters, ABossIsPassedWhenItsTrophyIsHeld) {
    EXPECT_FALSE(GameHelpers::isBossLevelPassed(*one));
    one->boss_level = one->levels[2];
    EXPECT_FALSE(GameHelpers::isBossLevelPassed(*one));
    // The trophy is the item in the silent reward of the boss level. Holding it is what counts;
    // the level itself is not won in this test.
    level("@one/3").stages[0].reward_silent.emplace_back().all.emplace_back().proto_id = kMaterial;
    EXPECT_FALSE(GameHelpers::isBossLevelPassed(*one));
    hold(kMaterial, 1);
    EXPECT_TRUE(GameHelpers::isBossLevelPassed(*one));
}

TEST_F(Chapters, OnlyConstructionAndTheTokenLockAChapter) {
    ConfCondition& condition = two->open_condition;
    ConfCondition& part = condition.all.emplace_back();
    // The same mark locks the chapter when it stands on the condition itself, but not here in one
    // of its parts. The item of the part still leads to the chapter.
    part.under_construction = 1;
    part.proto_id = kGold;
    EXPECT_TRUE(Conditions::check(condition));
    EXPECT_EQ(GameHelpers::getUnlockChapter(kGold), two);

    condition.token = kMaterial;
    EXPECT_FALSE(Conditions::check(condition));
    hold(kMaterial, 1);
    // The token is held now, so the mark alone decides, and just the value 1 locks.
    for (int32_t mark : {-1, 0, 1, 2}) {
        condition.under_construction = mark;
        EXPECT_EQ(Conditions::check(condition), mark != 1) << mark;
    }
    EXPECT_EQ(GameHelpers::getUnlockChapter(kGold), nullptr);
}

TEST_F(Chapters, OneOfTheNextFiveLevelsGetsTheEntropyBoostForTheWholeRun) {
    editConfig<ConfRule>("@config/rule").level_block_entropy_boost = 40;
    winAll(*one);
    // A fixed seed makes the 60 draws the same in each run of the test.
    seedRandom(1);

    std::set<uint32_t> boostedPositions;
    for (int run = 0; run < 60; ++run) {
        restart();
        uint32_t total = 0;
        for (uint32_t position = 0; position < two->levels.size(); ++position) {
            const uint32_t boost = state().getEntropyBoost(two->levels[position]);
            total += boost;
            if (boost != 0) boostedPositions.insert(position);
        }
        // The levels together get the configured 40, so the boost is neither lost nor given out
        // twice.
        EXPECT_EQ(total, 40u);
    }
    // With the first chapter won, the next five levels are positions 0 to 4. Each has its turn
    // within 60 runs, and the last two levels get nothing.
    EXPECT_THAT(boostedPositions, ElementsAre(0, 1, 2, 3, 4));
}

}  // namespace
}  // namespace game
