// Plays a stage as the level controller would, and tells a test what happened.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "board/board_host.h"
#include "board/headless_board.h"
#include "support/board/text_stage.h"

namespace support {

using Picture = std::vector<std::string>;

/// Installs itself as the board's host, and notes what it is asked for.
struct RecordingHost : game::BoardHost {
    static RecordingHost& install();

    runtime::Size measureCell() override { return {64, 72}; }
    void playSound(std::string_view path) override { sounds.emplace_back(path); }
    /// A reward yields its own stock, if it names one.
    std::vector<game::StockAmount> rewardPick(const game::ConfReward& reward) override;
    void lendTutorialBooster(uint32_t boosterId) override { lentBoosters.push_back(boosterId); }
    const game::ConfModifiers* getConfModifiers() override;

    std::vector<std::string> sounds;
    std::vector<uint32_t> lentBoosters;
};

struct BoardOptions {
    /// False leaves the board exactly as drawn: nothing has fallen, matched or been shuffled, and input is closed.
    bool open = true;
    bool tutorial = false;
    uint32_t seed = 1;
};

inline constexpr BoardOptions kAsDrawn{.open = false};

/// Each action plays its whole turn, and fails the test if the turn does not end.
class Board {
public:
    explicit Board(game::ConfGrid stage, BoardOptions options = {});
    explicit Board(std::initializer_list<std::string> rows, BoardOptions options = {})
        : Board(TextStage(rows), options) {}

    void settle();
    void play(game::EventData action);
    void swap(game::CellPoint from, game::CellPoint to);
    /// With the swap booster.
    void forceSwap(game::CellPoint from, game::CellPoint to);
    void useBooster(std::string_view name, game::CellPoint cell);

    game::GridData& grid() { return _board.grid(); }
    game::GridData* operator->() { return &_board.grid(); }
    game::EventDispatcher& dispatcher() { return _board.dispatcher(); }
    bool isOver() const { return _board.isOver(); }
    game::CellData& cell(game::CellPoint point) { return *grid().getCell(point); }
    /// The last object of the cell's stack.
    game::ObjectData& at(game::CellPoint point) { return *cell(point).getStack().back(); }

    /// In the symbols of TextStage.
    Picture picture();
    /// The same, with * for the cells in which something is dead but not yet swept up.
    Picture deaths();
    std::vector<std::string> kindsAt(game::CellPoint point);
    std::vector<std::string> powersAt(game::CellPoint point);
    size_t count(std::string_view kind);

    /// Since the last action began.
    const std::vector<game::EventData>& events() const { return _events; }
    std::vector<game::EventData> events(game::EventKind kind) const;
    std::vector<game::EventKind> eventKinds() const;

    /// What is wrong with the board if it is meant to be at rest; empty when all is well.
    std::vector<std::string> faults();

private:
    game::ConfGrid _stage;
    game::HeadlessBoard _board;
    std::vector<game::EventData> _events;
};

}  // namespace support
