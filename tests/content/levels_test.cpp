// What the code takes for granted about the chapters and levels that are shipped.
#include <gmock/gmock.h>

#include <set>

#include "board/headless_board.h"
#include "board/lists.h"
#include "board/rule.h"
#include "playtest/campaign.h"
#include "playtest/player.h"
#include "records/board/object_kinds.h"
#include "records/board/power.h"
#include "records/economy/boosters.h"
#include "records/economy/remote_config.h"
#include "resources/config_manager.h"
#include "support/runtime/log_capture.h"

namespace game {
namespace {

using playtest::Entry;
using testing::IsEmpty;

// Loads the packed config and lists its levels before each test, and requires an error-free log
// after it. Some tests compare records with each other, and others play the stages on a
// HeadlessBoard over a range of seeds. The checks across chapters rely on the order of the list,
// in which an entry numbered 0, the boss, closes each chapter.
struct ShippedLevels : testing::Test {
    void SetUp() override {
        ASSERT_TRUE(playtest::loadPackedConfig());
        levels = playtest::listLevels();
        // Three chapters of 20 levels and a boss each make 63 entries. A fatal failure in SetUp
        // keeps the test's body from running on a partial list.
        ASSERT_EQ(levels.size(), 3u * (20 + 1));
    }
    void TearDown() override { EXPECT_THAT(log.errors(), IsEmpty()); }

    // A member, so it is already there when SetUp loads the config, and errors from loading fail
    // the test as well.
    support::LogCapture log;
    std::vector<Entry> levels;
};

/// What a win of the stage gives without a window.
std::vector<uint32_t> silentPrizes(const ConfGrid& stage) {
    std::vector<uint32_t> stocks;
    // Only the first silent reward is read. A stage that has none makes at() throw, which fails
    // the test.
    for (const ConfReward& prize : stage.reward_silent.at(0).all) {
        stocks.push_back(prize.proto_id);
    }
    return stocks;
}

TEST_F(ShippedLevels, EachFitsTheScreenAndHasABoardOfItsOwn) {
    // Kept outside the loop, so that a map is compared with those of all the levels before it,
    // across chapters.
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
        EXPECT_EQ(entry.level->stages.size(), 1u) << "Only the first stage is played";
        for (const ConfLegend& symbol : stage.legend) {
            EXPECT_EQ(symbol.symbol.size(), 1u) << symbol.symbol;
        }
    }
}

TEST_F(ShippedLevels, EachOpensFullWithAMoveAndWithNothingDoneYet) {
    for (const Entry& entry : levels) {
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << entry.level->strid.c_str() << ", seed " << seed);
            HeadlessBoard board(&entry.stage(), seed);
            // Taken before the board settles. Equal counters afterwards prove that matches made
            // while settling do not count towards the goals.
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
    // Starts at 1 because the body reads the entry before. With 21 entries to a chapter, the first
    // boss is at index 20, the chapter's last ordinary level at 19 and the next chapter's first
    // level at 21.
    for (size_t i = 1; i < levels.size(); ++i) {
        if (levels[i].number != 0) {
            continue;
        }
        const Entry& last = levels[i - 1];
        EXPECT_FALSE(contains(last.chapter->levels, levels[i].level->id)) << "A boss win records no progress";
        // The boss's own first prize must already be among those of the level before it.
        EXPECT_THAT(silentPrizes(last.stage()), testing::Contains(silentPrizes(levels[i].stage()).at(0)));
        EXPECT_FALSE(contains(remote.skippable_levels, last.level->id));
        // The last boss has no chapter after it, so there is no token to look for.
        if (i + 1 < levels.size()) {
            EXPECT_THAT(silentPrizes(last.stage()), testing::Contains(levels[i + 1].chapter->open_condition.token));
        }
    }
}

TEST_F(ShippedLevels, StarRewardsCanAllBeEarnedAndShown) {
    for (const Entry& entry : levels) {
        // The boss entry serves as the one visit to each chapter, since the star rewards belong to
        // the chapter and not to a level.
        if (entry.number != 0) {
            continue;
        }
        uint32_t stars = 0;
        for (const StarsReward& step : entry.chapter->srewards) {
            // A win brings three stars at most. With steps at 3 and 5, going from 2 stars to 5
            // would pass both at once, while steps at 3 and 6 cannot be passed together.
            EXPECT_GE(step.stars, stars + 3) << "One win pays one step at most";
            stars = step.stars;
            EXPECT_EQ(step.probability.size(), step.reward.size());
            for (const ConfReward& prize : step.reward) {
                EXPECT_THAT(prize.all.size(), testing::AnyOf(1u, 2u));
            }
        }
        // The boss is not among the chapter's levels and adds no stars, so 20 levels allow a last
        // step of 60 at most.
        EXPECT_TRUE(stars > 0 && stars <= 3 * entry.chapter->levels.size());
    }
}

const ConfObject& kindOf(uint32_t id) {
    return ConfigManager::getInstance().require<ConfObject>(id);
}

/// Whether an object of the kind goes off by itself once the stage is won.
bool firesAfterWin(const ConfObject& kind) {
    // A composition goes off if its chip does, so the search follows the chips down to any depth.
    // It ends only because no composition holds itself, directly or through others.
    const auto* composition = kind.isExactly<ConfComposition>() ? static_cast<const ConfComposition*>(&kind) : nullptr;
    if (composition && firesAfterWin(kindOf(composition->chip))) {
        return true;
    }
    return std::ranges::any_of(kind.powers, [](uint32_t power) {
        return ConfigManager::getInstance().require<ConfPower>(power).shoot_after_win != 0;
    });
}

/// What the stage's generators, and those in its cells, produce with no limit on how often.
std::set<uint32_t> endlessSupplyOf(const ConfGrid& stage) {
    // Holds pointers into the configs and copies nothing. The stage's default generator comes
    // first, then its custom ones, and then those found through the legend.
    std::vector<const ConfGenerator*> generators = {&stage.default_generator};
    for (const ConfCustomGenerator& custom : stage.generators) {
        generators.push_back(&custom.generator);
    }
    for (const ConfLegend& symbol : stage.legend) {
        for (const ConfGenerator& generator : symbol.generators) {
            generators.push_back(&generator);
        }
        for (const ConfStackVariation& variation : symbol.stacks) {
            for (uint32_t id : variation.stack) {
                // A stacked object can be a generator in its own right, and would be missed if
                // only the symbol's own list were read.
                if (const ConfObject& kind = kindOf(id); kind.is<ConfGenerator>()) {
                    generators.push_back(static_cast<const ConfGenerator*>(&kind));
                }
            }
        }
    }
    std::set<uint32_t> supply;
    const auto add = [&](const std::vector<uint32_t>& kinds) { supply.insert(kinds.begin(), kinds.end()); };
    for (const ConfGenerator* generator : generators) {
        for (const ConfSpawn& rule : generator->spawns) {
            // A rule with a limit runs dry in the end, so it cannot keep a turn going.
            if (rule.spawn_limit != 0) {
                continue;
            }
            add(rule.objects);
            // Both lists are added without finding out which one applies. The result may hold too
            // much, which can only make the checks stricter.
            if (rule.objects.empty()) {
                // Then it spawns the stage's kinds or the rules', depending on its generator.
                add(stage.level_object);
                add(boardRules().combination_object);
            }
        }
    }
    return supply;
}

/// Whether the kinds that the object grows or dies into come round in a circle.
bool transformsInACircle(const ConfObject& start) {
    // If A grows into B and B dies into A, the set holds A and B when A comes up again, the insert
    // fails and the circle is found. Every other step adds a new id, so the walk ends.
    std::set<uint32_t> seen = {start.id};
    for (const ConfObject* kind = &start;;) {
        // Only the first transform of each list is followed, and growth goes before death: a kind
        // with both is followed through its growth alone.
        const ConfObjectTransform* next =
            firstOf(kind->grow_transform) ? firstOf(kind->grow_transform) : firstOf(kind->die_transform);
        if (!next || next->spawn == 0) {
            return false;
        }
        if (!seen.insert(next->spawn).second) {
            return true;
        }
        kind = &kindOf(next->spawn);
    }
}

TEST_F(ShippedLevels, NoTurnCanGoOnForEver) {
    // Gathered from all the levels before any kind is checked, because a transform rule has to
    // hold against whatever any stage can supply without end.
    std::set<uint32_t> supply;
    for (const Entry& entry : levels) {
        SCOPED_TRACE(entry.level->strid.c_str());
        for (uint32_t id : endlessSupplyOf(entry.stage())) {
            EXPECT_FALSE(firesAfterWin(kindOf(id))) << "Each would be replaced after the win, and go off again";
            supply.insert(id);
        }
    }
    for (const ConfBase* config : ConfigManager::getInstance().getConfigs()) {
        const auto* kind = config->is<ConfObject>() ? static_cast<const ConfObject*>(config) : nullptr;
        if (!kind) {
            continue;
        }
        SCOPED_TRACE(kind->strid.c_str());
        EXPECT_FALSE(transformsInACircle(*kind));
        EXPECT_TRUE(kind->mutate.empty() || kind->mutate.front().object != kind->id);
        EXPECT_TRUE(kind->emit_object.empty() || kind->emit_object.front().object != kind->id);
        if (const ConfTransformCell* rule = firstOf(kind->transform)) {
            // An id is caught if it is listed, or if the rule is for all and does not ignore it.
            // With for_all and an ignore list of 7, everything but 7 is caught, unless 7 is listed
            // in objects too.
            const auto catches = [&](uint32_t id) {
                return contains(rule->objects, id) || (rule->for_all && !contains(rule->ignore, id));
            };
            EXPECT_FALSE(rule->destroy && std::ranges::any_of(supply, catches)) << "It would be fed for ever";
            EXPECT_FALSE(!rule->catch_in.empty() && catches(rule->catch_in.front())) << "It would catch its catch";
            // firesAfterWin looks at the powers in a kind's own record and does not see those that
            // a transform adds, so they are checked here.
            for (uint32_t power : rule->add_powers) {
                EXPECT_FALSE(ConfigManager::getInstance().require<ConfPower>(power).shoot_after_win);
            }
        }
    }
}

/// Does what the step asks, which must be the only thing that its lit cells allow.
void followStep(HeadlessBoard& board, const ConfTutorialStep& step) {
    // The step must be the one that the board is waiting for. A window is dealt with first, then a
    // booster, and what remains must be a swap. An ASSERT here leaves only this function, so the
    // caller has to check for fatal failures itself.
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
        // A booster step may name a swap as well. It is pushed to the dispatcher before the
        // booster is played.
        if (swap) {
            board.dispatcher().push(EventData::createForceSwap(swap->from, swap->to));
        }
        board.play(EventData::createUseBooster(grid.getTutorialTarget(), &booster));
    } else {
        ASSERT_TRUE(swap);
        const auto isLit = [&](const CellData* cell) { return cell && grid.isTutorialCell(cell->getPosition()); };
        // Exactly one lit neighbour means that the chip can be moved in one direction only.
        EXPECT_EQ(std::ranges::count_if(grid.getCell(swap->from)->getNeighbors(), isLit), 1);
        // The direction counts: the same two cells with from and to exchanged are not accepted as
        // the hint.
        const auto hint = std::ranges::find_if(grid.getPossibleMoves(), [&](const Move& move) {
            return move.from->getPosition() == swap->from && move.to->getPosition() == swap->to;
        });
        ASSERT_NE(hint, grid.getPossibleMoves().end());
        board.play(*hint);
    }
}

TEST_F(ShippedLevels, EveryTutorialStepCanBeDoneOnAnySeed) {
    for (const Entry& entry : levels) {
        // The second condition keeps stages without a tutorial from building boards, and makes
        // front() valid below.
        for (uint32_t seed = 1; seed <= 200 && !entry.stage().tutorial.empty(); ++seed) {
            SCOPED_TRACE(testing::Message() << entry.level->strid.c_str() << ", seed " << seed);
            HeadlessBoard board(&entry.stage(), seed, true);
            board.settle();
            for (const ConfTutorialStep& step : entry.stage().tutorial.front().steps) {
                ASSERT_FALSE(board.isOver());
                // Compared by address, so the board must run the steps of this very config, in
                // order, with none skipped or repeated.
                ASSERT_EQ(board.grid().getTutorialStep(), &step);
                ASSERT_NO_FATAL_FAILURE(followStep(board, step));
            }
            ASSERT_FALSE(board.grid().isTutorial());
        }
    }
}

}  // namespace
}  // namespace game
