/*
 * Checks how chips fall, roll, pass portals and are replaced by generators. Boards made with
 * kAsDrawn stay as drawn until fallAndSpawn is called, which returns its passes for inspection;
 * the others settle by themselves and only their final picture is compared. Pictures list the top
 * row first, while y counts from 0 at the bottom, so the last string is row 0.
 */
#include <set>

#include "board/board_random.h"
#include "support/board/board_test.h"

namespace game {
namespace {

/// f is a floor and F a red chip on one; i leads to the portal exit e, and so does I, which holds a red chip.
TextStage drawn(const Picture& rows) {
    TextStage stage(rows);
    stage.with('f', {"@chip/floor"}).with('F', {"@chip/floor", "@chip/red"}).with('c', {"@chip/blue", "@chip/chain"});
    stage.portal('i', 'e').with('I', {"@chip/red"}).entry('I').parent = "i";
    return stage;
}

// In order: a chip drops past a hole, stops on a floor, and is held up by a chained chip. It rolls
// diagonally when blocked below, but not off a floor. In the sixth case B falls straight to the
// bottom before G can roll there, so R rolls into the cell above B. In the seventh R and then G go
// through the portal. In the last the portal fills its exit before Y can roll into it, and G then
// waits on the entrance.
TEST(Gravity, WhereThingsComeToRest) {
    const std::pair<Picture, Picture> cases[] = {
        {{"R", "G", "#", ".", "."}, {".", ".", "#", "R", "G"}},
        {{"R", "f", "."}, {".", "R", "."}},
        {{"R", "c", "."}, {"R", "B", "."}},
        {{"RX", "G."}, {".X", "GR"}},
        {{"FX", "G."}, {"RX", "G."}},
        {{"RB", "G.", "X."}, {"..", "GR", "XB"}},
        {{"G#e", "I#.", "X#."}, {".#.", ".#G", "X#R"}},
        {{"YX#G", "Xe#I"}, {"YX#.", "XR#G"}},
    };
    for (const auto& [before, after] : cases) {
        Board board(drawn(before), kAsDrawn);
        board->fallAndSpawn();
        EXPECT_EQ(board.picture(), after) << testing::PrintToString(before);
    }
}

TEST(Gravity, AChipRollsToEitherSide) {
    std::set<Picture> seen;
    for (uint32_t seed = 0; seed < 20; ++seed) {
        seen.insert(Board({".R.", ".X."}, {.seed = seed}).picture());
    }
    // The set is sorted and a dot sorts before R, so the roll to the right comes first.
    EXPECT_THAT(seen, ElementsAre(Picture{"...", ".XR"}, Picture{"...", "RX."}));
}

TEST(Gravity, EachPassMovesAColumnOneCellAndTheLastMovesNothing) {
    Board board(drawn({"R", "G", "."}).refilled(), kAsDrawn);
    const auto passes = board->fallAndSpawn();
    ASSERT_THAT(passes, SizeIs(2));
    ASSERT_THAT(passes[0].fallen, SizeIs(2));
    // Falls are listed from the bottom up with the row they end in: G lands in row 0, then R in
    // row 1, and the new chip fills row 2. The empty second pass shows that the column is at rest.
    EXPECT_EQ(passes[0].fallen[0].object.get(), &board.at({0, 0}));
    EXPECT_EQ(passes[0].fallen[1].y, 1);
    EXPECT_EQ(passes[0].spawned.at(0).y, 2);
    EXPECT_THAT(passes[1].fallen, IsEmpty());
}

TEST(Gravity, AFreshObjectDoesNotRollInThePassThatSpawnedIt) {
    Board board(drawn({".X", "X."}).refilled(), kAsDrawn);
    const auto passes = board->fallAndSpawn();
    // The chip spawned at the top left waits there for one pass and rolls to the lower right in
    // the next.
    EXPECT_THAT(passes.at(0).fallen, IsEmpty());
    EXPECT_THAT(passes.at(1).fallen, SizeIs(1));
}

TEST(Gravity, PortalsInACircleStopAtTheBound) {
    // The chip is lifted from the bottom to the top and falls back into the entrance, which would
    // go on forever. With a rate of 2 the loop ends after the third pass, itself a teleport.
    editRules().portal_acceptance_rate = 2;
    Board board(drawn({"e", "I"}), kAsDrawn);
    const auto passes = board->fallAndSpawn();
    ASSERT_THAT(passes, SizeIs(3));
    EXPECT_EQ(passes[2].teleported.at(0).entrance, &board.cell({0, 0}));
    EXPECT_EQ(passes[2].teleported.at(0).exit, &board.cell({0, 1}));
}

TEST(Generators, SitOnTheTopCellOfEachListedColumnHoweverWideTheBoard) {
    TextStage stage({"##..........", "#.XXXXXXXXXX"});
    stage.refilled().level_object = ids({"@chip/buoy"});
    // Any entry other than 0 lists its column, so -1 counts for column 1, whose top cell lies in
    // the lower row. Column 0 is listed but has only holes, and the thirteenth entry lies beyond
    // the twelve columns; neither yields anything.
    stage.default_generator_places = {1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
    EXPECT_THAT(Board(stage).picture(), ElementsAre("##.........o", "#oXXXXXXXXXX"));
}

TEST(Generators, ACustomOneGoesFirstAndItsLimitCountsWhatIsThere) {
    TextStage stage({".", ".", ".", "b"});
    stage.with('b', {"@chip/buoy"}).refilled().level_object = ids({"@chip/red"});
    ConfSpawn& rule = stage.generators.emplace_back().generator.spawns.emplace_back(spawnRule(ids({"@chip/buoy"})));
    // The drawn buoy counts towards the limit, so two more are spawned and the last cell falls to
    // the ordinary red chip.
    rule.spawn_limit = 3;
    EXPECT_THAT(Board(stage).picture(), ElementsAre("R", "o", "o", "o"));
}

TEST(Generators, TheCellsOfALegendEntryShareOne) {
    TextStage stage({"ggg"});
    // The limit of 2 holds for the three cells together, so one of them gets no buoy.
    stage.entry('g').generators.emplace_back().spawns.emplace_back(spawnRule(ids({"@chip/buoy"}))).spawn_limit = 2;
    EXPECT_EQ(Board(stage).count("@chip/buoy"), 2u);
}

TEST(Generators, ARuleFiresByItsChancesAndLimits) {
    struct Case {
        std::function<void(ConfSpawn&)> edit;
        uint32_t onBoard;
        bool heroMode;
        int firings;  ///< Of 1010 calls in one refill.
    };
    // With probability 0 a rule still fires about once in 101 calls, and on each call while none
    // of its kind is on the board. A maximum of 30 with 10 present leaves 20 firings. Either hero
    // flag alone silences the rule in the other mode; both together allow it in hero mode.
    const Case cases[] = {
        {[](ConfSpawn& rule) { rule.probability = 0; }, 1, false, 10},
        {[](ConfSpawn& rule) { rule.probability = 0; }, 0, false, 1010},
        {[](ConfSpawn& rule) { rule.max_amount_on_stage = 30; }, 10, false, 20},
        {[](ConfSpawn& rule) { rule.before_hero_mode = 1; }, 0, true, 0},
        {[](ConfSpawn& rule) { rule.after_hero_mode = 1; }, 0, false, 0},
        {[](ConfSpawn& rule) { rule.after_hero_mode = rule.before_hero_mode = 1; }, 0, true, 1010},
        {[](ConfSpawn& rule) { rule.objects = ids({"@chip/none"}); }, 0, false, 0},
    };
    loadBoardConfig();
    LogCapture log;
    for (const Case& each : cases) {
        ConfGenerator conf;
        each.edit(conf.spawns.emplace_back(spawnRule()));
        GeneratorData generator(&conf, ids({"@chip/red"}));
        generator.setHeroMode(each.heroMode);
        CellData cell;
        cell.pushGenerator(&generator);
        KindCounts counts;
        counts.add(configId("@chip/red"), each.onBoard);

        // Lives across the calls of one case, since counts does not grow with the firings and the
        // maximum has to take them into account.
        GeneratorData::SpawnerUses uses;
        RandomSequence random(1u);
        int firings = 0;
        for (int i = 0; i < 1010; ++i) {
            firings += cell.callGenerator(counts, uses, random) != nullptr;
        }
        // Only the case decided by chance gets a tolerance; the others must match exactly.
        EXPECT_NEAR(firings, each.firings, each.firings == 10 ? 7 : 0) << "Case " << &each - cases;
    }
}

TEST(Generators, BoxesAndSpawnedObjectsCarryLootThatTheBoardCollects) {
    RecordingHost::install();
    TextStage stage({"b."});
    stage.with('b', {"@chip/box"});
    ConfCustomGenerator& custom = stage.generators.emplace_back();
    // Column 1 alone is listed, so the object spawned there carries one reward and the drawn box
    // in column 0 the other. They stay two entries of 2 and are not merged into one of 4.
    custom.generator_places = {0, 1};
    ConfReward& reward = custom.generator.spawns.emplace_back(spawnRule()).reward_in_box;
    reward.proto_id = 7;
    reward.amount = 2;
    Board board(stage);
    board.useBooster("@booster/arrow", {0, 0});
    EXPECT_THAT(board->getLoot(), ElementsAre(StockAmount{7, 2}, StockAmount{7, 2}));
}

}  // namespace
}  // namespace game
