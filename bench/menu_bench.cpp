// The cost of a frame of the main menu, whose currency bar refits its labels every time.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "runtime/processor.h"
#include "support/desktop/whole_game.h"
#include "support/engine/offscreen.h"

namespace {

/// Stepping the game and drawing the map, with a life on its way so that the countdown runs. "CPU" is the main
/// thread's time, draw calls included. The rasteriser's work is left out: GL takes and shades the vertices but drops
/// every triangle, and reading the frame back, which waits for its threads, is not timed.
void MenuFrame(benchmark::State& state) {
    support::Offscreen screen;
    support::WholeGame game;
    game.launchToMap();
    support::MetaGame::hold(game::kLife, 2);
    screen.renderRunningScene();
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT_AND_BACK);

    engine::Renderer& renderer = screen.renderer();
    for (auto _ : state) {
        game.step();
        screen.drawRunningScene();

        state.PauseTiming();
        runtime::waitInPlace([&renderer] { renderer.readFrame(); });  // As the game waits when it presents a frame.
        state.ResumeTiming();
    }
    state.counters["draw_calls"] = renderer.drawCalls();
    if (!game.isShown("lives_tt")) state.SkipWithError("The bar showed no countdown");
}
BENCHMARK(MenuFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
