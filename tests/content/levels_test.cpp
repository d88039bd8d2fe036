// What the code takes for granted about the chapters and levels that are shipped.
#include <gmock/gmock.h>

#include <set>

#include "board/headless_board.h"
#include "board/lists.h"
#include "playtest/campaign.h"
#include "playtest/player.h"
#include "records/economy/boosters.h"
#include "records/economy/remote_config.h"
#include "resources/config_manager.h"
#include "support/runtime/log_capture.h"

namespace game {
namespace {

using playtest::Entry;
using testing::IsEmpty;

struct ShippedLevels : testing::Test {
    void SetUp() override {
        ASSERT_TRUE(playtest::loadPackedConfig());
        levels = playtest::listLevels();
        ASSERT_EQ(levels.size(), 3u * (20 + 1));
    }
    void TearDown() override { EXPECT_THAT(log.errors(), IsEmpty()); }

    support::LogCapture log;
    std::vector<Entry> levels;
};

/// What a win of the stage gives without a window.
std::vector<uint32_t> silentPrizes(const ConfGrid& stage) {
    std::vector<uint32_t> stocks;
    for (const ConfReward& prize : stage.reward_silent.at(0).all) {
        stocks.push_back(prize.proto_id);
    }
    return stocks;
}

TEST_F(ShippedLevels, EachFitsTheScreenAndHasABoardOfItsOwn) {
    std::set<std::vector<std::string>> maps;
    for (const Entry& entry : levels) {
        SCOPED_TRACE(entry.level->strid.c_str());
        const ConfGrid& stage = entry.stage();
        const ConfEndCondition& end = stage.end_condition;
        EXPECT_LE(stage.width, 9u);
        EXPECT_LE(stage.map.size(), 9u);
        EXPECT_LE(end.destroy_all.size() + end.destroy_objects.size(), 3u);
        EXPECT_LE(stage.boosters_in_game.size(), 3u);
        EXPECT_GE(stage.level_object.size(), 4u);
        EXPECT_TRUE(0 < end.star_1 && end.star_1 < end.star_2 && end.star_2 < end.star_3);
        EXPECT_TRUE(maps.insert(stage.map).second);
    }
}

TEST_F(ShippedLevels, EachOpensFullWithAMoveAndWithNothingDoneYet) {
    for (const Entry& entry : levels) {
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << entry.level->strid.c_str() << ", seed " << seed);
            HeadlessBoard board(&entry.stage(), seed);
            const std::vector<int> goals = board.grid().getGoalCounters();
            ASSERT_TRUE(board.settle());
            EXPECT_FALSE(board.isOver());
            EXPECT_THAT(goals, testing::Each(testing::Gt(0)));
            EXPECT_EQ(board.grid().getGoalCounters(), goals);
            EXPECT_TRUE(std::ranges::none_of(board.grid().getCells(), &CellData::isEmpty));
        }
    }
}

TEST_F(ShippedLevels, AChaptersLastLevelGivesItsTrophyAndOpensTheNextAndCannotBeSkipped) {
    const auto& remote = ConfigManager::getInstance().require<ConfFirebase>("@config/firebase_default");
    EXPECT_THAT(remote.skippable_levels, testing::Not(IsEmpty()));
    for (size_t i = 1; i < levels.size(); ++i) {
        if (levels[i].number != 0) {
            continue;
        }
        const Entry& last = levels[i - 1];
        EXPECT_THAT(silentPrizes(last.stage()), testing::Contains(silentPrizes(levels[i].stage()).at(0)));
        EXPECT_FALSE(contains(remote.skippable_levels, last.level->id));
        if (i + 1 < levels.size()) {
            EXPECT_THAT(silentPrizes(last.stage()), testing::Contains(levels[i + 1].chapter->open_condition.token));
        }
    }
}

TEST_F(ShippedLevels, StarRewardsCanAllBeEarnedAndShown) {
    for (const Entry& entry : levels) {
        if (entry.number != 0) {
            continue;
        }
        uint32_t stars = 0;
        for (const StarsReward& step : entry.chapter->srewards) {
            EXPECT_GE(step.stars, stars + 3) << "One win pays one step at most";
            stars = step.stars;
            EXPECT_EQ(step.probability.size(), step.reward.size());
            for (const ConfReward& prize : step.reward) {
                EXPECT_THAT(prize.all.size(), testing::AnyOf(1u, 2u));
            }
        }
        EXPECT_TRUE(stars > 0 && stars <= 3 * entry.chapter->levels.size());
    }
}

/// Does what the step asks, which must be the only thing that its lit cells allow.
void followStep(HeadlessBoard& board, const ConfTutorialStep& step) {
    GridData& grid = board.grid();
    const std::optional<EventData::Swap> swap = playtest::tutorialSwap(step);
    if (step.window_open) {
        grid.completeCurrentTutorialStep();
        // The hint for a swap is chosen while the card before it is still up.
        const ConfTutorialStep* next = grid.getTutorialStep();
        EXPECT_TRUE(!next || next->window_open || next->chip_to_swap_coord == step.chip_to_swap_coord);
    } else if (step.booster_use) {
        ASSERT_TRUE(contains(grid.getConf()->boosters_in_game, step.booster));
        const auto& booster = ConfigManager::getInstance().require<ProtoBooster>(step.booster);
        if (swap) {
            board.dispatcher().push(EventData::createForceSwap(swap->from, swap->to));
        }
        board.play(EventData::createUseBooster(grid.getTutorialTarget(), &booster));
    } else {
        ASSERT_TRUE(swap);
        const auto isLit = [&](const CellData* cell) { return cell && grid.isTutorialCell(cell->getPosition()); };
        EXPECT_EQ(std::ranges::count_if(grid.getCell(swap->from)->getNeighbors(), isLit), 1);
        const auto hint = std::ranges::find_if(grid.getPossibleMoves(), [&](const Move& move) {
            return move.from->getPosition() == swap->from && move.to->getPosition() == swap->to;
        });
        ASSERT_NE(hint, grid.getPossibleMoves().end());
        board.play(*hint);
    }
}

TEST_F(ShippedLevels, EveryTutorialStepCanBeDoneOnAnySeed) {
    for (const Entry& entry : levels) {
        for (uint32_t seed = 1; seed <= 200 && !entry.stage().tutorial.empty(); ++seed) {
            SCOPED_TRACE(testing::Message() << entry.level->strid.c_str() << ", seed " << seed);
            HeadlessBoard board(&entry.stage(), seed, true);
            board.settle();
            for (const ConfTutorialStep& step : entry.stage().tutorial.front().steps) {
                ASSERT_FALSE(board.isOver());
                ASSERT_EQ(board.grid().getTutorialStep(), &step);
                ASSERT_NO_FATAL_FAILURE(followStep(board, step));
            }
            ASSERT_FALSE(board.grid().isTutorial());
        }
    }
}

}  // namespace
}  // namespace game
