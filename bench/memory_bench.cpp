// The resident memory of the whole game, drawn and sounding, over all its levels. The counters are in MiB.
#include <benchmark/benchmark.h>

#include <sstream>

#include "runtime/files.h"
#include "support/desktop/child_process.h"

namespace {

void PeakMemory(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        support::ChildProcess footprint({runtime::programDirectory() + "voskarin-footprint"}, {"ALSOFT_DRIVERS=null"});
        if (footprint.wait(std::chrono::minutes(15)) != 0) {
            state.SkipWithError("The levels could not be played; run voskarin-footprint to see why");
            break;
        }
        std::istringstream figures(footprint.output());
        for (std::string name; figures >> name;) figures >> state.counters[name].value;
    }
}
BENCHMARK(PeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
