// Plays the running level as a person would: by touch alone, and only while input is open.
//
//     LevelPlayer player([&] { stage.step(); });
//     const bool won = player.playToEnd();
#pragma once

#include <functional>
#include <string_view>

#include "scenes/level/grid.h"

namespace game {
class WindowCore;
}

namespace support {

/// Whatever does not come about in time throws, which fails the test.
class LevelPlayer {
public:
    using Strategy = std::function<game::Move(const game::GridData&)>;

    /// `frame` lets one frame of the game pass. Without a strategy it makes the weightiest of the possible moves.
    explicit LevelPlayer(std::function<void()> frame, Strategy strategy = nullptr)
        : _frame(std::move(frame)), _strategy(std::move(strategy)) {}

    /// The controller of the running level or debug scene; null until it has faded in.
    static game::Grid* findGrid();
    static game::Grid& grid();
    /// Whether a touch would reach a board at rest.
    static bool isInputOpen();

    /// Waits until input is open or the level has ended, and closes tutorial cards meanwhile. False if it has ended.
    bool waitForTurn();
    /// Does what the tutorial asks, or else makes a move; then waits for the next turn.
    bool playTurn();
    /// True if the level is won. Its closing windows are on their way in.
    bool playToEnd();

    /// Arms the booster and aims it at the cell; the swap booster drags that to `other`. Does not wait for the turn.
    void useBooster(uint32_t boosterId, game::CellPoint cell, game::CellPoint other = {});

    // Single gestures. No time passes.

    static void swap(game::CellPoint from, game::CellPoint to);
    static void tapCell(game::CellPoint cell);
    static void tapBooster(uint32_t boosterId);
    static void tapPart(game::WindowCore& window, std::string_view path);
    static engine::Vec2 locationOf(game::CellPoint cell);

private:
    void followTutorial(const game::ConfTutorialStep& step);

    std::function<void()> _frame;
    Strategy _strategy;
};

}  // namespace support
