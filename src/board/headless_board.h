// A stage played without a screen, for tools and tests.
#pragma once

#include "board/grid_data.h"

namespace game {

/// Does for a board what the level controller does, but waits for no animation. Once the configuration is loaded,
/// boards can be played side by side on different threads, each by one.
class HeadlessBoard {
public:
    /// Far more than the longest turn of a sound stage takes.
    static constexpr int kStepBudget = 5000;

    /// Builds the stage, which must outlive this; settle() then plays its opening turn.
    HeadlessBoard(const ConfGrid* stage, uint32_t seed, bool tutorial = false);

    /// Steps until the board waits for the player or the stage is over. False if the budget ran out first.
    bool settle();
    /// An action of the player, and the whole turn that follows. False as for settle().
    bool play(EventData action);
    bool play(const Move& move);

    bool isOver() const { return _gameState == GameState::LevelOver; }
    GridData& grid() { return _grid; }
    EventDispatcher& dispatcher() { return _dispatcher; }

private:
    void onEvent(const EventData& event);

    EventDispatcher _dispatcher;
    GridData _grid;
    GameState _gameState = GameState::Start;
};

}  // namespace game
