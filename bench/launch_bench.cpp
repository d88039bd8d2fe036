// A new player's first start, from the start of the real program to the start of the fade into the menu.
#include <benchmark/benchmark.h>

#include "support/desktop/windowless_game.h"

namespace {

void Launch(benchmark::State& timing) {
    for ([[maybe_unused]] auto iteration : timing) {
        const auto start = std::chrono::steady_clock::now();
        const support::WindowlessGame game({"--window", "640x960"});
        if (!game.finishesLoading()) {
            timing.SkipWithError("The game did not reach its menu");
            break;
        }
        timing.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

BENCHMARK(Launch)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
