// The gate between the player's finger and the board.
#include "scenes/level/grid.h"
#include "windows/level/game_hud.h"

namespace game {

const engine::Touch* Grid::firstFinger(Touches touches) const {
    return !_boards.empty() && !touches.empty() && touches.front().id == 0 ? &touches.front() : nullptr;
}

/// A tutorial admits only the cells of its step, and what lies off the board.
bool Grid::admitsTouchAt(engine::Vec2 location) {
    if (!isInputOpen()) return false;
    const CellView* cell = view().getTouchCell(location);
    return !cell || !board().isTutorial() || board().isTutorialCell(cell->getCell().getPosition());
}

void Grid::touchesBegan(Touches touches) {
    const engine::Touch* touch = firstFinger(touches);
    if (!touch) return;
    if (!_fingerDown && admitsTouchAt(touch->location)) {
        _dispatcher.push(EventData::createTouchBegan(touch->location.x, touch->location.y));
    }
    _fingerDown = true;
    _hud->hideHint();
}

void Grid::touchesMoved(Touches touches) {
    const engine::Touch* touch = firstFinger(touches);
    if (touch && admitsTouchAt(touch->location)) {
        _dispatcher.push(EventData::createTouchMove(touch->location.x, touch->location.y));
    }
}

void Grid::touchesEnded(Touches touches) {
    if (!firstFinger(touches)) return;
    _fingerDown = false;
    _breakInput();
}

void Grid::_breakInput() {
    if (isInputOpen()) _dispatcher.push(EventData::createTouchEnd());
}

}  // namespace game
