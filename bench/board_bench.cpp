// The speed of the board model.
#include <benchmark/benchmark.h>

#include <optional>
#include <random>

#include "board/headless_board.h"
#include "runtime/singleton.h"
#include "support/board/text_stage.h"

namespace {

using namespace game;

/// An item is one listed move, chosen at random and played until input reopens, on a 9 by 9 board of six colours with
/// line, bomb and multicolour powers. The time includes building a new board every 50 moves.
void BoardRandomPlay(benchmark::State& state) {
    support::TextStage stage(std::vector<std::string>(9, "?????????"));
    stage.refilled().goal("@chip/red", 100);
    stage.entropy = 30;
    stage.end_condition.moves = 50;

    std::mt19937 random(1);
    std::optional<HeadlessBoard> board;
    for (auto _ : state) {
        while (!board || board->isOver()) {
            board.emplace(&stage, random());
            board->settle();
        }
        const std::vector<Move>& moves = board->grid().getPossibleMoves();
        board->play(moves[random() % moves.size()]);
    }
    state.SetItemsProcessed(state.iterations());
    board.reset();
    runtime::resetAll();
}
BENCHMARK(BoardRandomPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
