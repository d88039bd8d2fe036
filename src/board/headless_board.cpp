/*
 * Steps the grid and the dispatcher in turn until the grid is idle or the step budget is spent.
 * Game state changes come back through the subscription made in the constructor, and settle()
 * reads the stored state to decide whether to prepare the first move.
 */
#include "board/headless_board.h"

namespace game {

HeadlessBoard::HeadlessBoard(const ConfGrid* stage, uint32_t seed, bool tutorial) {
    _dispatcher.subscribe([this](const EventData& event) { onEvent(event); });
    _grid.seed(seed);
    _grid.init(&_dispatcher, stage, tutorial);
}

bool HeadlessBoard::settle() {
    for (int steps = 0; steps < kStepBudget && _grid.getState() != GridData::State::Idle; ++steps) {
        _grid.update();
        _dispatcher.update();
    }
    if (_gameState == GameState::Idle) {
        _grid.firstMove();
    }
    // Read again after firstMove() instead of trusting the step count, so a grid that turns idle
    // on the last permitted step still counts as settled.
    return _grid.getState() == GridData::State::Idle;
}

bool HeadlessBoard::play(EventData action) {
    _dispatcher.push(std::move(action));
    return settle();
}

bool HeadlessBoard::play(const Move& move) {
    return play(EventData::createTrySwap(move.from->getPosition(), move.to->getPosition()));
}

void HeadlessBoard::onEvent(const EventData& event) {
    if (event.getType() != EventKind::ChangeState) {
        return;
    }
    _gameState = event.getState();
    if (_gameState == GameState::Idle) {
        _grid.resetStateFlags();
    }
}

}  // namespace game
