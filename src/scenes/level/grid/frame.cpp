// What the controller does every frame, and when the board tells it something.
#include <algorithm>

#include "scenes/level/grid.h"
#include "windows/level/game_hud.h"
#include "windows/story_wnd.h"

namespace game {

void Grid::update(float seconds) {
    if (_levelOver) return;
    board().update(seconds);
    view().update(seconds);
    _dispatcher.update();
    // While an animation or the goals card holds the lock, the board and the view still advance,
    // but hints, the HUD, tutorial cards and the steps of the level's end wait.
    if (_dispatcher.isLock()) return;

    offerHint();
    refreshHud();
    showTutorial();
    updateModifiersHud();

    switch (_state) {
        case GameState::Idle: board().firstMove(); break;
        case GameState::Busy:
            _hintArmed = false;
            view().unLightMove();
            break;
        // stepLevelEnd leaves the state Busy, so it runs once each time LevelOver is set. A win
        // with 3 moves left takes four steps: three moves turn into score, each arrival setting
        // LevelOver again, and the fourth step ends the level.
        case GameState::LevelOver: stepLevelEnd(); break;
        case GameState::Start:
        case GameState::BoosterTarget: break;
    }
}

void Grid::extendGame(int moves) {
    board().addMoves(static_cast<uint32_t>(moves));
    // Written directly, so input opens without waiting for an announcement. changeState does not
    // run, so no hint is armed here.
    _state = GameState::Idle;
    _levelOver = false;
    _levelEnding = false;
    _hud->setLevelOver(false);
}

void Grid::offerHint() {
    const std::vector<Move>& moves = board().getPossibleMoves();
    // While no moves are known the flag stays set, and the next frame tries again.
    if (moves.empty() || !_hintArmed || _state != GameState::Idle) return;
    _hintArmed = false;

    if (!board().isTutorial()) {
        view().lightMove(moves);
    } else if (!tutorialLendsBooster()) {
        // In a tutorial only a move that starts on a target cell is lit, the first one found. If
        // there is none, nothing is lit, and the hint is used up all the same.
        const auto asked = std::find_if(moves.begin(), moves.end(), [this](const Move& move) {
            return board().isTutorialCellTarget(move.from->getPosition());
        });
        if (asked != moves.end()) view().lightMove({*asked});
    }
}

void Grid::refreshHud() {
    _hud->updateData(board().getScore(), board().getMoves(), goalCounters(), getLoot());
}

void Grid::showTutorial() {
    const ConfTutorialStep* step = board().getTutorialStep();
    const bool isCard = step && step->window_open;
    // The step stays current until its card completes it, and this runs every unlocked frame, so
    // the lookup keeps a second card from being created.
    if (isCard && !_stack->find<StoryWnd>()) {
        _stack->push(StoryWnd::create(step->icon, step->title, step->description, step->icon_anim != 0,
                                      [this] { board().completeCurrentTutorialStep(); }));
    }
    _hud->setTutorialDescription(isCard ? std::string() : board().getTutorialDescription());
    _hud->setBoosterTutorial(board().getBoosterForTutorial(), board().isTutorial());
}

void Grid::_onEvent(const EventData& event) {
    switch (event.getType()) {
        case EventKind::ChangeState: changeState(event.getState()); break;
        case EventKind::UseBooster: onBoosterUsed(event.getUseBooster().proto); break;
        case EventKind::ApplyModifier: showModifier(event.getApplyModifier()); break;
        default: break;
    }
}

void Grid::changeState(GameState state) {
    _state = state;
    if (state == GameState::Idle) {
        view().onLightMove();
        _hintArmed = true;
        board().resetStateFlags();
    } else if (state == GameState::Busy) {
        _hintArmed = false;
    }
}

void Grid::showModifier(const EventData::Modifier& modifier) {
    for (const ObjectRef& object : modifier.objects) {
        view().throwFly(object->getId(), _hud->getModificatorPosition(modifier.index), 0, nullptr);
    }
    if (modifier.score != 0) _hud->floatModificatorScore(modifier.score, modifier.index);
}

}  // namespace game
