/*
 * Plays a level as a player would, by touching the screen where the cells and buttons are. One
 * turn is a cycle: waitForTurn runs frames until the level takes input, and playTurn makes one
 * move, from the tutorial or from the strategy, and waits again. playToEnd repeats that until the
 * level is over. The grid is looked up anew at each step, since the scene may change between
 * frames.
 */
#include "support/scenes/level_player.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/director.h"
#include "records/economy/boosters.h"
#include "resources/config_manager.h"
#include "scenes/level/game_scene.h"
#include "scenes/level/test_scene.h"
#include "support/runtime/require.h"
#include "support/windows/window_test.h"
#include "windows/level/game_hud.h"
#include "windows/story_wnd.h"

namespace support {

using namespace game;
using engine::Vec2;

namespace {

/// Two minutes of ordinary frames; counting down the moves of a won level can take half of one.
constexpr int kMostFramesInATurn = 7200;
// Stops a level that goes on taking moves without being won or lost.
constexpr int kMostTurns = 500;

// With both ends the same this is a tap, and no move is sent.
void drag(Vec2 from, Vec2 to) {
    Stage::press(from);
    if (to != from) Stage::moveTo(to);
    Stage::release(to);
}

template <class Scene>
Grid* gridOf(engine::Node* layer) {
    // Null for a layer of another class, and for a scene that has not started, whose grid is not
    // asked for.
    auto* scene = dynamic_cast<Scene*>(layer);
    return scene && scene->isStarted() ? &scene->getGrid() : nullptr;
}

bool areNeighbours(CellPoint a, CellPoint b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

/// Among the moves that pass the test.
const Move& weightiest(const GridData& board, const std::function<bool(CellPoint, CellPoint)>& isAllowed) {
    const Move* best = nullptr;
    for (const Move& move : board.getPossibleMoves()) {
        // Only a greater weight wins, so the first of equals is kept: of 3, 5 and 5 it is the
        // second move.
        const bool isBetter = !best || move.weight > best->weight;
        if (isBetter && isAllowed(move.from->getPosition(), move.to->getPosition())) best = &move;
    }
    require(best, "There is no move to make");
    return *best;
}

}  // namespace

Grid* LevelPlayer::findGrid() {
    const engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    // The level is expected as the first child of the running scene; it may be either of two scene
    // classes.
    engine::Node* layer = scene->getChildren().front();
    Grid* found = gridOf<GameScene>(layer);
    return found ? found : gridOf<TestScene>(layer);
}

Grid& LevelPlayer::grid() {
    Grid* found = findGrid();
    require(found, "No level is running");
    return *found;
}

// The grid, its lock and the board must all be ready. An armed booster counts as open, because it
// waits for a cell to be touched.
bool LevelPlayer::isInputOpen() {
    Grid* level = findGrid();
    return level && (level->getState() == GameState::Idle || level->getState() == GameState::BoosterTarget) &&
           !level->isLocked() && level->board().getState() == GridData::State::Idle;
}

// Returns true when a move can be made and false when the level has ended.
bool LevelPlayer::waitForTurn() {
    for (int frame = 0; frame < kMostFramesInATurn; ++frame) {
        // A frame passes before the first look, so the last touch can take effect before the level
        // is judged.
        _frame();
        Grid* level = findGrid();
        // Between scenes there may be no grid at all; such frames still count towards the limit.
        if (!level || engine::Director::getInstance().isChangingScene()) continue;
        if (level->isEnd()) return false;

        // A story card would cover the level for good, so it is dismissed as soon as it is seen.
        if (auto* card = level->windows().find<StoryWnd>()) tapPart(*card, "btn_ok");
        // Any window blocks the turn, unless a booster is armed.
        const bool isUncovered = level->windows().getChildren().empty() || level->getArmedBooster();
        if (isUncovered && isInputOpen()) return true;
    }
    throw std::runtime_error("The level hangs");
}

// To be called once waitForTurn has returned true; the result says whether another turn follows.
bool LevelPlayer::playTurn() {
    const GridData& board = grid().board();
    if (const ConfTutorialStep* step = board.getTutorialStep()) {
        followTutorial(*step);
    } else {
        const Move move = _strategy ? _strategy(board) : weightiest(board, [](CellPoint, CellPoint) { return true; });
        swap(move.from->getPosition(), move.to->getPosition());
    }
    return waitForTurn();
}

void LevelPlayer::followTutorial(const ConfTutorialStep& step) {
    // Such a step asks for no move, so the turn consists of waiting only.
    if (step.window_open) return;
    const GridData& board = grid().board();
    if (step.booster_use) {
        const CellPoint target = board.getTutorialTarget();
        // Finds a tutorial cell beside the target, as the second cell for a booster that swaps. If
        // there is none, the target serves as both.
        const auto other = std::find_if(board.getCells().begin(), board.getCells().end(), [&](const CellData& cell) {
            return board.isTutorialCell(cell.getPosition()) && areNeighbours(cell.getPosition(), target);
        });
        useBooster(step.booster, target, other != board.getCells().end() ? other->getPosition() : target);
        return;
    }
    // Both cells must belong to the tutorial and at least one must be its target; a heavier move
    // elsewhere is passed over.
    const Move& move = weightiest(board, [&](CellPoint from, CellPoint to) {
        return board.isTutorialCell(from) && board.isTutorialCell(to) &&
               (board.isTutorialCellTarget(from) || board.isTutorialCellTarget(to));
    });
    swap(move.from->getPosition(), move.to->getPosition());
}

bool LevelPlayer::playToEnd() {
    int turns = 0;
    for (bool goesOn = waitForTurn(); goesOn; goesOn = playTurn())
        require(++turns < kMostTurns, "The level has no end");
    return grid().isWin();
}

void LevelPlayer::useBooster(uint32_t boosterId, CellPoint cell, CellPoint other) {
    tapBooster(boosterId);
    const auto& booster = ConfigManager::getInstance().require<ProtoBooster>(boosterId);
    // Extra moves work from the tap alone: nothing is armed and no cell is touched.
    if (booster.isExactly<ProtoBoosterAdditionalMoves>()) return;
    require(grid().getArmedBooster() == &booster, "The booster was not armed");
    _frame();
    // The swapping booster is dragged from one cell to the other, and the rest are tapped on the
    // first.
    swap(cell, booster.isExactly<ProtoBoosterSwap>() ? other : cell);
}

void LevelPlayer::swap(CellPoint from, CellPoint to) {
    drag(locationOf(from), locationOf(to));
}

void LevelPlayer::tapCell(CellPoint cell) {
    swap(cell, cell);
}

void LevelPlayer::tapBooster(uint32_t boosterId) {
    const std::vector<uint32_t>& offered = grid().board().getConf()->boosters_in_game;
    // Places count from 0 but the buttons from 1, so the third booster on offer is
    // "booster3/icon".
    const auto place = std::find(offered.begin(), offered.end(), boosterId) - offered.begin();
    tapPart(grid().hud(), "booster" + std::to_string(place + 1) + "/icon");
}

void LevelPlayer::tapPart(WindowCore& window, std::string_view path) {
    const engine::Node* part = window.findChildByPath(path);
    require(part, "The window has no such part");
    // Taps the middle of the part as it lies on the screen, so it goes through the same input as a
    // finger.
    Stage::tap(WindowScene::screenBox(*part).center());
}

Vec2 LevelPlayer::locationOf(CellPoint cell) {
    const GridView& view = grid().view();
    // Goes from the cell's column and row to a place in the view, and from there through the
    // view's root to the world, where the finger's locations are given.
    return view.getRoot()->convertToWorldSpace(view.convertDataPositionToViewPosition(cell.x, cell.y));
}

}  // namespace support
