/*
 * Builds a small level out of records made in code and drives the real level scene through it. The
 * constructor adds a level with one stage and a chapter that lists it, and a test may change these
 * before `enter` or `start` makes a scene from them. Both leave `scene` and `stack` pointing at
 * the new level, and the HUD helpers look into its grid, so they need a level that has been
 * entered. A new map has to keep the reds and the gap in place if `matchReds` is to work on it.
 */
#include "level_test.h"

#include "scenes/level/game_board_host.h"
#include "support/resources/configs.h"

namespace support {

using namespace game;

namespace {

constexpr uint32_t kOutOfReach = 1'000'000;

// The caller fills the returned variation at once, since adding another symbol may move the
// legend's storage.
ConfStackVariation& addSymbol(ConfGrid& stage, char symbol) {
    ConfLegend& entry = stage.legend.emplace_back();
    entry.symbol = std::string(1, symbol);
    return entry.stacks.emplace_back();
}

}  // namespace

// `conf` refers to an element inside `level.stages`, so adding a second stage could leave it
// dangling.
LevelScene::LevelScene(Screen screen)
    : WindowScene(screen),
      level(addConfig<ConfLevel>("@test/level")),
      conf(level.stages.emplace_back()),
      chapter(addConfig<ConfChapter>("@test/chapter")) {
    BoardHost::install(std::make_unique<GameBoardHost>());
    chapter.levels = {level.id};
    chapter.level_bg = {ResourceRef::to("backdrops", "orchard_level")};
    chapter.token_reward = addConfig<ProtoStock>("@test/token").id;

    for (const std::string colour : {"red", "green", "blue", "yellow", "purple"}) {
        const uint32_t kind = configId("@chip/" + colour);
        addSymbol(conf, colour.front()).stack = {kind};
        // Red is left out of the list that ? draws from, so random cells cannot add to the reds on
        // the map.
        if (colour != "red") conf.level_object.push_back(kind);
    }
    // Copies the list, so it has to come after the loop that fills it.
    addSymbol(conf, '?').random.emplace_back().random = conf.level_object;
    ConfSpawn& refill = conf.default_generator.spawns.emplace_back();
    refill.probability = refill.probability_in_absence_on_stage = 100;
    conf.boosters_in_game = {kHammer, kSwap, kArrow};
    conf.end_condition.moves = 10;
    conf.end_condition.star_1 = kOutOfReach;
    conf.end_condition.star_2 = 2 * kOutOfReach;
    conf.end_condition.star_3 = 3 * kOutOfReach;
    setMap({"gbypg", "ypgby", "bgypb", "pyrgy", "rrbyp"});
}

// Needs at least one row, and takes the width from the first. It also resets the generator places,
// so a test that wants others sets them afterwards.
void LevelScene::setMap(std::vector<std::string> rows) {
    conf.width = static_cast<uint32_t>(rows.front().size());
    conf.default_generator_places.assign(conf.width, -1);
    conf.map = std::move(rows);
}

void LevelScene::addGoal(std::string_view kind, uint32_t count) {
    ConfDestroyObjects& goal = conf.end_condition.destroy_objects.emplace_back();
    goal.objects = {configId(kind)};
    goal.count = count;
}

// Adds to the goals already there. The map holds exactly three reds, so one match meets this goal,
// and thresholds of 1, 2 and 3 points give three stars for any real score.
void LevelScene::makeWinnable(uint32_t moves) {
    addGoal("@chip/red", 3);
    conf.end_condition.moves = moves;
    conf.end_condition.star_1 = 1;
    conf.end_condition.star_2 = 2;
    conf.end_condition.star_3 = 3;
}

ConfTutorialStep& LevelScene::addTutorialStep(std::vector<CellPoint> cells, std::string description) {
    conf.tutorial.resize(1);
    ConfTutorialStep& step = conf.tutorial.front().steps.emplace_back();
    step.description = std::move(description);
    for (const CellPoint cell : cells) {
        TutorialChipCoord& coord = step.chip_coords.emplace_back();
        coord.x = static_cast<uint32_t>(cell.x);
        coord.y = static_cast<uint32_t>(cell.y);
    }
    // The first cell passed is the one the player is told to swap.
    if (!cells.empty()) step.chip_to_swap_coord = step.chip_coords.front();
    return step;
}

ConfReward LevelScene::reward(uint32_t stock, uint32_t amount) {
    ConfReward sure;
    sure.p = sure.p_max = 1;
    // Copied while `sure` is still empty, so the item is certain too but does not contain itself.
    ConfReward item = sure;
    item.proto_id = stock;
    item.amount = amount;
    sure.all = {item};
    return sure;
}

void LevelScene::enter(const ConfLevel& entered) {
    scene = GameScene::create(&entered, &chapter, false, 12);
    showScene(scene, 0);
    // The grid and its windows can be used after this first frame, not before.
    stage.step();
    stack = navigator.stack = &grid().windows();
}

void LevelScene::start() {
    enter(level);
    ASSERT_TRUE(player.waitForTurn());
}

bool LevelScene::matchReds() {
    player.swap(kThirdRed, kGapInReds);
    const bool goesOn = player.waitForTurn();
    // The level has ended, so the closing windows are given time to come in before the test looks
    // at them.
    if (!goesOn) settle();
    return goesOn;
}

engine::Node& LevelScene::hudPart(std::string_view path) {
    engine::Node* part = grid().hud().findChildByPath(path);
    // A misspelt path fails here by name, and callers can rely on the reference.
    if (!part) throw std::runtime_error("The HUD has no " + std::string(path));
    return *part;
}

std::string LevelScene::hudText(std::string_view path) {
    return dynamic_cast<engine::Label&>(hudPart(path)).getString();
}

}  // namespace support
