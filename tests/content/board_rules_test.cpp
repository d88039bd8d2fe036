// The shipped rule, powers and objects do what their pictures promise.
#include <gmock/gmock.h>

#include <filesystem>

#include "playtest/campaign.h"
#include "records/board/object_kinds.h"
#include "records/board/rule.h"
#include "resources/config_manager.h"
#include "runtime/files.h"
#include "support/board/board_driver.h"
#include "support/runtime/log_capture.h"

namespace game {
namespace {

using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Stack = std::vector<std::string>;

constexpr const char* kHammer = "@boosters/booster_hammer";

// The log is a member, so it exists before SetUp loads the configuration. A logged error fails the
// test in TearDown even if its own checks held, and a failed load keeps the body from running.
struct ShippedBoard : testing::Test {
    void SetUp() override { ASSERT_TRUE(playtest::loadPackedConfig()); }
    void TearDown() override { EXPECT_THAT(log.errors(), IsEmpty()); }

    LogCapture log;
};

/// Nothing refills it. X is something that neither moves nor breaks, and a and b are the given stacks.
TextStage stage(Picture rows, const Stack& a = {}, const Stack& b = {}) {
    TextStage drawn(std::move(rows));
    drawn.with('O', {"@chip/white"}).with('X', {"@chip/snow_cloud"}).with('a', a).with('b', b);
    return drawn;
}

uint32_t destroyed(Board& board, std::string_view kind) {
    // A kind that was never destroyed reads as 0.
    return board->getDestroyStatistic()[configId(kind)];
}

// Pictures list the top row first while y counts from the bottom. In the second case the red at
// (1, 1) takes the green's place at (1, 0) and makes four in a row, which leaves h-line. Three
// leave nothing, four in a column v-line, three both ways a bomb, and five in a row
// multicolor_random.
TEST_F(ShippedBoard, EachPatternLeavesItsPower) {
    const struct {
        Picture rows;
        CellPoint from;
        Stack left;
    } cases[] = {
        {{"XRX", "RGR"}, {1, 1}, {}},
        {{"XRXX", "RGRR"}, {1, 1}, {"@power/h-line"}},
        {{"XRX", "XRX", "RGX", "XRX"}, {0, 1}, {"@power/v-line"}},
        {{"XRXX", "XRXX", "RGRR"}, {0, 0}, {"@power/bomb"}},
        {{"XXRXX", "RRGRR"}, {2, 1}, {"@power/multicolor_random"}},
    };
    for (const auto& [rows, from, left] : cases) {
        SCOPED_TRACE(testing::PrintToString(rows));
        Board board(stage(rows));
        // Each picture holds one green, and its cell is where the dragged red has to go.
        const auto green = std::ranges::find(board->getObjects(), configId("@chip/green"), &ObjectData::getKindId);
        const CellPoint to = (*green)->getPosition();
        board.swap(from, to);
        EXPECT_GE(destroyed(board, "@chip/red"), 3u);
        // Row 0 even when the match was made higher up: in the third case the swap ends at (1, 1),
        // and once the reds below are gone the power falls to (1, 0).
        EXPECT_EQ(board.powersAt({to.x, 0}), left);
    }
}

/// Safes all round a and b, so that every cell that a power strikes is counted.
TextStage vault(const Stack& a, const Stack& b) {
    // A 9 x 9 board with a at (3, 4), b in the centre at (4, 4) and a lone red in the corner at
    // (0, 0), which leaves 81 - 3 = 78 safes.
    Picture rows(9, "sssssssss");
    rows[4] = "sssabssss";
    rows[8] = "Rssssssss";
    return stage(rows, a, b).with('s', {"@chip/safe"});
}

const Stack kPlain = {"@chip/red"};
const Stack kRow = {"@chip/red", "@power/h-line"};
const Stack kColumn = {"@chip/green", "@power/v-line"};
const Stack kBomb = {"@chip/red", "@power/bomb"};
const Stack kRainbow = {"@chip/multicolor"};

TEST_F(ShippedBoard, EachPowerStrikesWhatItsMarkShows) {
    for (const auto& [chip, safes] : {std::pair{kRow, 8u}, {kColumn, 8u}, {kBomb, 12u}}) {
        // The place of a is filled with a safe too, so a line struck from the centre meets 8 safes
        // and not 7.
        Board board(vault({"@chip/safe"}, chip));
        board.useBooster(kHammer, {4, 4});
        EXPECT_EQ(destroyed(board, "@chip/safe"), safes) << chip.back();
    }
    Board board(vault(kPlain, kRainbow));
    board.useBooster(kHammer, {4, 4});
    // The two are the red at (3, 4) beside the rainbow and the far one in the corner.
    EXPECT_EQ(destroyed(board, "@chip/red"), 2u);
}

TEST_F(ShippedBoard, EachSpecialSwapFiresWhicheverIsDragged) {
    const struct {
        Stack a, b;
        // Crossed arrows hit 7 safes in the row, as a and b stand in it, and 8 in the column: 15.
        // With kRow and kRainbow the far red strikes as well: its row would add 8, its column only
        // 7 new ones, hence 14 to 15. Two rainbows take all 78.
        uint32_t leastSafes, mostSafes;
        bool takesTheFarRed;
    } cases[] = {
        {kRow, kColumn, 15, 15, false},     {kBomb, kColumn, 43, 43, false},
        {kBomb, kBomb, 35, 35, false},      {kPlain, kRainbow, 0, 0, true},
        {kRow, kRainbow, 14, 15, true},     {kBomb, kRainbow, 16, 16, true},
        {kRainbow, kRainbow, 78, 78, true}, {{"@chip/dirty_red"}, kRainbow, 0, 0, true},
    };
    for (const auto& [a, b, leastSafes, mostSafes, takesTheFarRed] : cases) {
        for (const bool reversed : {false, true}) {
            SCOPED_TRACE(a.back() + " and " + b.back() + (reversed ? ", reversed" : ""));
            // The drag runs from (3, 4) to (4, 4) both times, so exchanging the stacks is what
            // changes the dragged one.
            Board board(reversed ? vault(b, a) : vault(a, b));
            board.swap({3, 4}, {4, 4});
            EXPECT_EQ(board->getMoves(), 9u);
            EXPECT_GE(destroyed(board, "@chip/safe"), leastSafes);
            EXPECT_LE(destroyed(board, "@chip/safe"), mostSafes);
            // Counts the reds that are left, not those that went, because the swapped stacks can
            // hold reds of their own. The one that may remain is in the corner.
            EXPECT_EQ(board.count("@chip/red"), takesTheFarRed ? 0u : 1u);
        }
    }
}

/// Zero, the records' default, would stall or break the board.
TEST_F(ShippedBoard, TheRuleSetsEveryPaceAndLimit) {
    const ConfRule& rule = ConfigManager::getInstance().require<ConfRule>("@config/rule");
    const std::pair<const char*, float> durations[] = {{"swap", rule.swap_duration},
                                                       {"rollback", rule.rollback_duration},
                                                       {"fall", rule.fall_duration},
                                                       {"die", rule.die_duration},
                                                       {"pause_between_dead", rule.pause_between_dead},
                                                       {"transform", rule.transform_duration},
                                                       {"pause_between_transform", rule.pause_between_transform},
                                                       {"spawn_power", rule.spawn_power_duration},
                                                       {"chose_speed", rule.chose_speed},
                                                       {"shuffle", rule.shuffle_duration},
                                                       {"shake_object", rule.shake_object_duration_sec},
                                                       {"hint_after", rule.hint_after_sec},
                                                       {"hint_speed", rule.hint_speed},
                                                       {"time_compression_for_light", rule.time_compression_for_light},
                                                       {"gem_particle_fall_time", rule.gem_particle_fall_time},
                                                       {"transition_in", rule.transition_in_duration_sec},
                                                       {"transition_out", rule.transition_out_duration_sec},
                                                       {"wnd_goals_timeout", rule.wnd_goals_timeout}};
    for (const auto& [name, seconds] : durations) EXPECT_GT(seconds, 0) << name;
    EXPECT_GE(rule.combination_min_length, 3u);
    EXPECT_GE(rule.max_combo, 2u);
    EXPECT_GT(rule.max_hero_bonus, 0u);
    EXPECT_GT(rule.hint_repeat, 0u);
    EXPECT_EQ(rule.no_hero_mode, 1u) << "a win must count its moves down";

    size_t mostCells = 0;
    for (const playtest::Entry& level : playtest::listLevels()) {
        size_t cells = 0;
        for (const std::string& row : level.stage().map) cells += row.size() - std::ranges::count(row, ' ');
        mostCells = std::max(mostCells, cells);
    }
    // The limit has to exceed twice the cells of the largest level, spaces not counted: for 81
    // cells, 163 is the lowest that passes.
    EXPECT_GT(rule.portal_acceptance_rate, 2 * mostCells);

    // The sounds start at a combo of 2, so a max_combo of 5 would need the files combo1 to combo4.
    for (uint32_t combo = 2; combo <= rule.max_combo; ++combo) {
        const std::string sound = "assets/assets/sound/sfx/combo" + std::to_string(combo - 1) + ".ogg";
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(runtime::assetRoot()) / sound)) << sound;
    }
}

TEST_F(ShippedBoard, OnlyFallingChipsMatchAndNoChainOrIceFillsItsCell) {
    const ConfigManager& store = ConfigManager::getInstance();
    for (const uint32_t kind : store.require<ConfRule>("@config/rule").combination_object) {
        const auto* chip = store.find<ConfChip>(kind);
        // The lookup gives null for a kind that is not a ConfChip, and the flags below could not
        // be read then.
        ASSERT_TRUE(chip) << kind;
        EXPECT_TRUE(chip->gravity && chip->physical && chip->is_mortal && chip->is_explosion) << chip->strid;
    }
    EXPECT_NE(store.find<ConfIce>("@chip/ice2"), nullptr);
    // Counted so that the loop cannot pass by finding no chain or ice to check.
    size_t chainsAndIce = 0;
    for (const ConfBase* entry : store.getConfigs()) {
        if (dynamic_cast<const ConfChain*>(entry) || dynamic_cast<const ConfIce*>(entry)) {
            ++chainsAndIce;
            EXPECT_FALSE(static_cast<const ConfObject*>(entry)->physical) << entry->strid;
        }
    }
    EXPECT_GE(chainsAndIce, 5u);
}

TEST_F(ShippedBoard, AnObstacleTakesTheHitsThatItShows) {
    // The list at index i holds the kinds that need i + 1 hits. Each must be there before every
    // hit and gone after the last, so one that is too weak fails as surely as one that is too
    // tough.
    const std::vector<Stack> byHits = {
        {"weed1", "chain", "ice1", "box1", "wall1", "boulder1", "safe", "snow", "egg", "toadstool", "honey_drop",
         "pearl"},
        {"weed2", "chain2", "ice2", "box2", "wall2", "boulder2", "safe2", "frog2"},
        {"chain3", "box3", "boulder3", "frog3"},
    };
    for (size_t hits = 1; hits <= byHits.size(); ++hits) {
        for (const std::string& name : byHits[hits - 1]) {
            const std::string kind = "@chip/" + name;
            // A single cell leaves a frog nowhere to hop to, so it is still at (0, 0) for the next
            // hit.
            Board board(stage({"a"}, {kind}));
            for (size_t hit = 0; hit < hits; ++hit) {
                EXPECT_EQ(board.count(kind), 1u) << name;
                board.useBooster(kHammer, {0, 0});
            }
            EXPECT_EQ(board.count(kind), 0u) << name;
        }
    }
}

TEST_F(ShippedBoard, AMatchBesideAnObjectBreaksItUnlessItIsTough) {
    const auto breaks = [](const std::string& name) {
        // The object stands at (3, 0), right beside the three reds that the swap lines up at x = 0
        // to 2.
        Board board(stage({"XRXX", "RGRa"}, {"@chip/" + name}));
        board.swap({1, 1}, {1, 0});
        return destroyed(board, "@chip/" + name) == 1;
    };
    for (const char* name : {"ice1", "box1", "wall1", "boulder1", "snow", "egg", "toadstool", "honey_drop"}) {
        EXPECT_TRUE(breaks(name)) << name;
    }
    for (const char* name : {"weed1", "chain", "safe", "pearl", "honey_jar", "hive", "broken_heartL", "grow1"}) {
        EXPECT_FALSE(breaks(name)) << name;
    }
}

TEST_F(ShippedBoard, WeedsGoWithTheirFruitButAChainOrAWallTakesTheHitAlone) {
    Board board(stage({"XRXX", "aGbc"}, {"@chip/weed1", "@chip/red"}, {"@chip/red", "@chip/chain"})
                    .with('c', {"@chip/weed1", "@chip/wall1"}));
    // The red at (2, 0) is held by its chain, so this drag is refused and costs no move.
    board.swap({2, 0}, {1, 0});
    EXPECT_EQ(board->getMoves(), 10u);

    board.swap({1, 1}, {1, 0});
    EXPECT_THAT(board.kindsAt({0, 0}), testing::Not(Contains("@chip/weed1")));
    // This red was part of the match, but the chain took the hit for it and the fruit stays.
    EXPECT_THAT(board.kindsAt({2, 0}), ElementsAre("@chip/red"));
    board.useBooster(kHammer, {3, 0});
    // One hit is enough for a bare weed1, so finding it here shows that the hammer was spent on
    // the wall.
    EXPECT_THAT(board.kindsAt({3, 0}), ElementsAre("@chip/weed1"));
}

TEST_F(ShippedBoard, WhatIsLeftAloneForAMoveActs) {
    const auto afterAMove = [](const Stack& actor) {
        // X at (3, 0) keeps the match away from the actor at (4, 0). X also stands above it, so B
        // at (5, 0) is the one neighbour it can act on.
        auto board = std::make_unique<Board>(stage({"XRXXXX", "RGRXaB"}, actor));
        (*board)->resetStateFlags();
        board->swap({1, 1}, {1, 0});
        return board;
    };
    EXPECT_THAT(afterAMove({"@chip/yellow", "@chip/ice1"})->kindsAt({5, 0}), Contains("@chip/ice1"));
    EXPECT_THAT(afterAMove({"@chip/hive"})->powersAt({5, 0}), ElementsAre("@power/bomb"));
    EXPECT_THAT(afterAMove({"@chip/toadstool"})->powersAt({5, 0}), ElementsAre("@power/spores"));
    EXPECT_THAT(afterAMove({"@chip/egg"})->kindsAt({4, 0}), ElementsAre("@chip/frog2"));
}

TEST_F(ShippedBoard, AFrogHopsAwayFromAHit) {
    // X cannot give way, so the cell of B is the one place to go. The frog needs two hits,
    // survives this one and is then alone at (2, 0).
    Board board(stage({"aXB"}, {"@chip/frog2"}));
    board.useBooster(kHammer, {0, 0});
    EXPECT_THAT(board.kindsAt({2, 0}), ElementsAre("@chip/frog2"));
}

TEST_F(ShippedBoard, SproutsMakeABudAndBudsAFlowerThatIsPicked) {
    Board sprouts(stage({"XaX", "aGa"}, {"@chip/grow1"}));
    sprouts.swap({1, 1}, {1, 0});
    EXPECT_THAT(sprouts.kindsAt({1, 0}), ElementsAre("@chip/grow2"));

    Board buds(stage({"XaX", "aGa"}, {"@chip/grow2"}));
    buds.swap({1, 1}, {1, 0});
    // The flower does not wait for a move of its own: the turn that makes it from three buds also
    // counts it as destroyed.
    EXPECT_EQ(destroyed(buds, "@chip/grow3"), 1u);
}

TEST_F(ShippedBoard, AJarCountsWhenAPortalBringsItToAnExit) {
    // No move is needed. While the board settles, the jar falls from (0, 1) to the entrance at (0,
    // 0), comes out at (2, 1) and drops onto the exit at (2, 0).
    Board board(stage({"aXo", "iXb"}, {"@chip/honey_jar"}, {"@chip/exit"})
                    .with('i', {"@chip/portal_entrance"})
                    .with('o', {"@chip/portal_exit"})
                    .portal('i', 'o'));
    EXPECT_EQ(destroyed(board, "@chip/honey_jar"), 1u);
}

TEST_F(ShippedBoard, TwoHalvesMakeOneHeartWhicheverIsDragged) {
    for (const int from : {0, 1}) {
        Board board(stage({"ab"}, {"@chip/broken_heartL"}, {"@chip/broken_heartR"}));
        board.swap({from, 0}, {1 - from, 0});
        // The heart is counted once and does not stay: the board must end up without it and
        // without either half.
        EXPECT_EQ(destroyed(board, "@chip/heart_full"), 1u);
        EXPECT_THAT(board->getObjects(), IsEmpty());
    }
}

TEST_F(ShippedBoard, FloorsAndStainsChangeWhatAMatchCountsFor) {
    // The stack at (0, 0) is one of three in the match, and the other two are plain reds. Oil or a
    // stain costs one, spores cancel all three, a cleaning cell restores the full 3, and a basket
    // adds one.
    const std::pair<Stack, uint32_t> cases[] = {
        {{"@chip/oil", "@chip/red"}, 2},
        {{"@chip/dirty_red"}, 2},
        {{"@chip/red", "@power/spores"}, 0},
        {{"@chip/cleaning_cell", "@chip/dirty_red"}, 3},
        {{"@chip/cleaning_cell", "@chip/red", "@power/spores"}, 3},
        {{"@chip/basket", "@chip/red"}, 4},
    };
    for (const auto& [stack, counted] : cases) {
        Board board(stage({"XRX", "aGR"}, stack));
        board.swap({1, 1}, {1, 0});
        EXPECT_EQ(destroyed(board, "@chip/red"), counted) << testing::PrintToString(stack);
    }
}

TEST_F(ShippedBoard, ASnowballFromADriftGivesItsFruitBack) {
    // The box holds the snowball up at (0, 1). The first hammer breaks the box and the snowball
    // falls to (0, 0); the second breaks the snowball, and the red is left.
    Board board(stage({"aX", "bX"}, {"@chip/snowdrift", "@chip/red"}, {"@chip/box1"}));
    EXPECT_THAT(board.kindsAt({0, 1}), Contains("@chip/snow"));
    board.useBooster(kHammer, {0, 0});
    board.useBooster(kHammer, {0, 0});
    EXPECT_THAT(board.kindsAt({0, 0}), ElementsAre("@chip/red"));
}

TEST_F(ShippedBoard, BlackIceSnuffsThePowersOfAFruitThatFallsOntoIt) {
    const Stack arrow = {"@chip/red", "@power/h-line"};
    Board onIce(stage({"aX", "bX"}, arrow, {"@chip/frost"}));
    EXPECT_THAT(onIce.kindsAt({0, 0}), Contains("@chip/red"));
    EXPECT_THAT(onIce.powersAt({0, 0}), IsEmpty());

    // The same fall onto a basket keeps the power, which shows that the frost removes it and not
    // the falling.
    Board inBasket(stage({"aX", "bX"}, arrow, {"@chip/basket"}));
    EXPECT_THAT(inBasket.powersAt({0, 0}), ElementsAre("@power/h-line"));
}

}  // namespace
}  // namespace game
