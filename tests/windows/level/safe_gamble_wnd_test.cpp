/*
 * Opens the window where a chapter's star milestone pays out through one of three boxes, and
 * checks the weighted draw on its own. Milestones are built with a single possible prize, so a
 * test can tap any box and know what the player must hold afterwards. The prizes of the first
 * configured chapter go through the same window to show that each fits the icon slots. The draw
 * tests need no window and work on the general random generator directly.
 */
#include "windows/level/safe_gamble_wnd.h"

#include "kavrel/random.h"
#include "small_chapter.h"
#include "support/kavrel/random_seed.h"
#include "windows/level/distribution.h"

namespace game {
namespace {

using testing::IsEmpty;

/// A step of 15 stars that is sure to pay these items, beside a prize that is never drawn.
void addMilestone(ConfChapter& chapter, std::initializer_list<StockAmount> items) {
    StarsReward& step = chapter.srewards.emplace_back();
    step.stars = 15;
    // Weights match rewards by index: index 0 has weight 0 and index 1 takes every draw, so the
    // items have to go into reward[1].
    step.probability = {0, 5};
    step.reward.resize(2);
    for (const StockAmount& item : items) {
        ConfReward& part = step.reward[1].all.emplace_back();
        part.proto_id = item.proto_id;
        part.amount = item.amount;
    }
}

using ChapterReward = support::LevelWindowTest;

TEST_F(ChapterReward, OneBoxOpensAndPaysItsPrize) {
    addMilestone(chapter, {{kGold, 50}, {kMaterial, 1}});
    show(SafeGambleWnd::create(&chapter, 0));
    EXPECT_EQ(text("txt_reward"), "Your reward for 15 stars");
    // No box is chosen yet, so this tap must neither close the window nor reach what lies beneath.
    tap("btn_get");
    EXPECT_EQ(touchesBeneath, 0);

    tap("s2");
    // The prize is credited on the tap itself, before the opening animation has been run to its
    // end.
    EXPECT_EQ(held(kGold), 50u);
    EXPECT_FALSE(isShown("btn_get"));
    EXPECT_FALSE(isShown("q1"));
    // Tapping all boxes again, the opened one included, must not pay a second time.
    for (const char* safe : {"s1", "s2", "s3"}) tap(safe);
    settle();
    EXPECT_EQ(held(kGold), 50u);
    EXPECT_EQ(held(kMaterial), 1u);
    EXPECT_EQ(pictureIn("icon1"), ConfigManager::getInstance().require<ProtoBase>(kGold).image.hash);
    EXPECT_TRUE(isShown("icon2"));
    EXPECT_TRUE(isShown("txt_amount1"));
    EXPECT_EQ(text("txt_amount1"), "50");
    // An amount of 1 is shown by the icon alone.
    EXPECT_FALSE(isShown("txt_amount2"));

    tap("btn_get");
    settle();
    EXPECT_THAT(openWindows(), IsEmpty());
}

TEST_F(ChapterReward, PaysItemsThatHaveNoSlot) {
    // The third item has no icon to land in; it must still be paid, and without an error in the
    // log.
    addMilestone(chapter, {{kGold, 5}, {kGold, 5}, {kMaterial, 2}});
    show(SafeGambleWnd::create(&chapter, 0));
    tap("s1");
    settle();
    EXPECT_EQ(held(kMaterial), 2u);
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(ChapterReward, NeverTrapsThePlayerOverAFaultyMilestone) {
    EXPECT_EQ(SafeGambleWnd::create(&chapter, 0), nullptr);
    // An empty milestone, with neither weights nor prizes, still opens a window, whereas a missing
    // one gives null. After a box is tapped the button must appear, or the player could not leave.
    chapter.srewards.emplace_back();
    show(SafeGambleWnd::create(&chapter, 0));
    tap("s3");
    EXPECT_TRUE(isShown("btn_get"));
}

using ShippedPrizes = support::WindowTest;

TEST_F(ShippedPrizes, AllLandInTheirSlots) {
    ConfChapter& chapter = support::addConfig<ConfChapter>("@one_prize");
    StarsReward& certain = chapter.srewards.emplace_back();
    // One weight for one reward makes each prize put in below the certain result.
    certain.probability = {1};
    const ConfigManager& configs = ConfigManager::getInstance();
    const auto& first = configs.require<ConfChapter>(configs.require<ConfChapters>("@config/chapters").chapters.at(0));
    for (const StarsReward& step : first.srewards) {
        for (const ConfReward& prize : step.reward) {
            certain.reward = {prize};
            show(SafeGambleWnd::create(&chapter, 0));
            tap("s1");
            settle();
            EXPECT_TRUE(isShown("icon1")) << step.stars;
            EXPECT_EQ(isShown("icon2"), prize.all.size() == 2) << step.stars;
            stack->removeAllChildren();
        }
    }
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST(Distribution, DrawsEachIndexByItsWeight) {
    // A fixed seed repeats the same draws on every run.
    support::seedRandom(1);
    int counts[4] = {};
    for (int draw = 0; draw < 6000; ++draw) ++counts[distribution({1, 0, 5, 0})];
    // Index 0 has weight 1 of 6, so about 6000 / 6 = 1000 draws are expected. Indices 1 and 3
    // weigh 0 and must never come up.
    EXPECT_NEAR(counts[0], 1000, 100);
    EXPECT_EQ(counts[0] + counts[2], 6000);
    // Without any weight the result is the last index.
    EXPECT_EQ(distribution({0, 0}), 1);
}

TEST(Distribution, DrawsNothingForACertaintyAndOnceForAnEmptyList) {
    // A reference to the live generator, while the next line takes a copy; comparing the two
    // reveals how many numbers a draw consumed.
    const std::mt19937& generator = RandomUtils::getInstance().get(RandomGenerator::General);
    std::mt19937 expected = generator;
    EXPECT_EQ(distribution({0, 1}), 1);
    EXPECT_TRUE(generator == expected);
    EXPECT_EQ(distribution({}), -1);
    // The empty list still uses up one number, so the copy is moved on by one to match.
    expected.discard(1);
    EXPECT_TRUE(generator == expected);
}

using ChapterRewardLooks = support::LevelWindowLooksTest;

TEST_P(ChapterRewardLooks, BeforeAndAfter) {
    addMilestone(chapter, {{kGold, 250}, {kLife, 1}});
    show(SafeGambleWnd::create(&chapter, 0));
    expectPresentable("reward_closed");
    tap("s3");
    stage.run(0.25f);
    snapshot("reward_opening");
    stage.run(2);
    expectPresentable("reward_open");
}

INSTANTIATE_ON_EVERY_SCREEN(ChapterRewardLooks);

}  // namespace
}  // namespace game
