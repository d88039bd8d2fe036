// Building a stage, and the controller's small queries.
#include <algorithm>

#include "display/assets/asset_factory.h"
#include "display/node_utils.h"
#include "engine/director.h"
#include "kavrel/log.h"
#include "kavrel/random.h"
#include "meta/game.h"
#include "records/board/level.h"
#include "records/economy/chapters.h"
#include "scenes/level/grid.h"
#include "sound/sound_system.h"
#include "windows/level/game_hud.h"
#include "windows/level/goals_wnd.h"

namespace game {

// The level must have at least one stage, while the chapter may be null, which leaves the stages
// without a background. The HUD and the window stack have to stand before initStage() runs,
// because it fills the first and pushes the goals card onto the second.
void Grid::init(engine::Node* layer, const ConfLevel* level, const ConfChapter* chapter, uint32_t levelNumber,
                bool fromDailyQuests) {
    KAVREL_ASSERT_EX(level && !level->stages.empty(), "%s", "There is no stage to play");
    _layer = layer;
    _level = level;
    _chapter = chapter;
    _levelNumber = levelNumber;
    _fromDailyQuests = fromDailyQuests;
    _hintArmed = true;

    _hud = GameHud::create(level);
    KAVREL_ASSERT_EX(_hud, "%s", "A level cannot be played without its HUD");
    _hud->setOnSelectBooster([this](const ProtoBooster* booster) { selectBooster(booster); });
    _hud->setOnGiveUp([this] { giveUp(); });
    _hud->hidePanels(false);
    _hud->setLevelNumber(_levelNumber);
    layer->addChild(_hud, kHudZ);

    _stack = StackNode::create();
    layer->addChild(_stack, kWindowsZ);

    initStage();
}

void Grid::initStage() {
    SoundSystem::getInstance().musicNoReset("sound/music/scene.ogg", true);
    _state = GameState::Start;
    _transition = false;

    // Every event reaches the controller first, then the model, then the view; and none before the goals card closes.
    _dispatcher.clear();
    _dispatcher.subscribe([this](const EventData& event) { _onEvent(event); });
    const DispatcherLock lock = _dispatcher.hold();

    Game& game = Game::getInstance();
    // A level that was completed before gives no tutorial reward when it is replayed, and neither
    // does a stage without a tutorial.
    _tutorialReward = !game.isLevelCompleted(*_level) && !stage().tutorial.empty();
    _boards.emplace_front().init(&_dispatcher, &stage(), _tutorialReward);
    _views.emplace_front().init(&board(), _layer, &_dispatcher);
    // Taken from the freshly built board, so it has to follow its init(). The HUD and the goals
    // card both show this copy.
    _initialGoalCounters = goalCounters();

    addBackground();
    fillHud();
    view().setVisible(false);
    board().boostEntropy(game.getEntropyBoost(_level->id));
    openGoalsCard(lock);

    _hud->createStars();
    _completionLogged = false;
    _movesAtStageStart = board().getMoves();
}

// One picture is drawn at random from the chapter's list. Without a chapter, a list or a created
// node the layer simply gets no background. The check for an empty list must stay ahead of the
// draw, as size() - 1 would wrap round to the largest size_t.
void Grid::addBackground() {
    if (!_chapter || _chapter->level_bg.empty()) return;
    const std::vector<ResourceRef>& choices = _chapter->level_bg;
    EntityNode* background =
        AssetFactory::create(choices[randomInt<size_t>(RandomGenerator::General, 0, choices.size() - 1)]);
    if (!background) return;

    // Stretching comes first because the box measured below must be the final one. A box that
    // begins at (-40, 10) puts the node at (40, -10).
    NodeUtils::stretch(background, engine::Director::getInstance().getVisibleSize());
    // By its box, so that it covers the screen wherever its origin is.
    background->setPosition(engine::Vec2{} - NodeUtils::getBoundingBoxWithChilds(background).origin);
    _layer->addChild(background, kBackgroundZ);
}

// Needs the board, the view and _initialGoalCounters, so initStage() calls it after all three are
// set.
void Grid::fillHud() {
    _hud->setMoves(board().getMoves());
    _hud->setFromDailyQuests(_fromDailyQuests);
    _hud->setGoalCounters(_initialGoalCounters);
    _hud->setScore(0, true);
    // The view receives the targets in the order of the goals, the same order as that of the
    // counters.
    for (uint32_t goal = 0; goal < _initialGoalCounters.size(); ++goal) {
        view().pushGoalTargetPos(_hud->getGoalPosition(goal));
    }
}

void Grid::openGoalsCard(const DispatcherLock& lock) {
    // The callback may run long after initStage() has returned, so it keeps its own copy of the
    // lock.
    const auto start = [this, lock] {
        lock.release();
        view().setVisible(true);
        _hud->showPanels();
        view().transitionIn();
    };
    auto* card = GoalsWnd::create(getEndConditions(), _initialGoalCounters, stageNumber(), stageCount(), start);
    // If the stack refuses the card, nobody can close it, so the stage starts at once. Otherwise
    // the view would stay hidden and the events held.
    if (!_stack->push(card)) start();
}

// The index is not checked here: _stageIndex must stay below stageCount().
const ConfGrid& Grid::stage() const {
    return _level->stages[_stageIndex];
}

uint32_t Grid::stageCount() const {
    return static_cast<uint32_t>(_level->stages.size());
}

// The counters change from signed to unsigned, so they must not be negative: -1 would become
// 4294967295.
std::vector<uint32_t> Grid::goalCounters() const {
    const std::vector<int> counters = board().getGoalCounters();
    return {counters.begin(), counters.end()};
}

// Every board built so far must be won, not just the current one. With no boards the answer is
// true.
bool Grid::isWin() const {
    return std::all_of(_boards.begin(), _boards.end(), [](const GridData& each) { return each.isWin(); });
}

// Adds up the boards of all stages played so far: 300 on one and 450 on the next make 750.
uint32_t Grid::getScore() const {
    uint32_t score = 0;
    for (const GridData& each : _boards) score += each.getScore();
    return score;
}

}  // namespace game
