// One save of a game whose every level is finished, with the weighing of the stored copies, on the desktop's files.
#include <benchmark/benchmark.h>

#include "desktop/local_host.h"
#include "meta/game.h"
#include "records/board/level.h"
#include "runtime/singleton.h"
#include "support/resources/configs.h"
#include "support/runtime/temp_folder.h"

namespace {

constexpr int kLevels = 220;

// Adds a config for each number, from "@levels/1" to "@levels/220", and passes it to all three
// calls, so the state covers 220 levels before the timing starts.
void finishEveryLevel(game::Game& state) {
    for (int number = 1; number <= kLevels; ++number) {
        const auto& level = support::addConfig<game::ConfLevel>("@levels/" + std::to_string(number));
        state.upFail(level, 1);
        state.upWinRound(level, 1, 3, 100'000);
        state.upWin(level, 1);
    }
}

void SaveGame(benchmark::State& timing) {
    {
        // Locals go in reverse order, so the folder outlasts the host that was given its path, and
        // the inner block ends both before runtime::resetAll().
        const support::TempFolder folder;
        const game::LocalHost host(game::Folders::under(folder.path()));
        support::addConfig<game::ConfLimits>("@config/limits");
        game::Game& state = game::Game::getInstance();
        state.load();
        finishEveryLevel(state);

        for ([[maybe_unused]] auto iteration : timing) {
            // A failed save ends the run with an error, so its time does not pass for a result.
            if (!state.save()) {
                timing.SkipWithError("The game was not saved");
                break;
            }
        }
    }
    runtime::resetAll();
}

BENCHMARK(SaveGame)->Unit(benchmark::kMillisecond);

}  // namespace
