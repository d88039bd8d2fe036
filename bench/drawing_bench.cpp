// The cost of drawing. "CPU" is the main thread's time alone; "Time" includes waiting for the rasteriser.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/render/color_layer.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "runtime/processor.h"
#include "runtime/singleton.h"
#include "support/engine/offscreen.h"

namespace {

using namespace engine;

constexpr Size kScreen{640, 960};

/// Resets the singletons after everything that is declared later has gone.
struct CleanSlate {
    ~CleanSlate() { runtime::resetAll(); }
};

std::shared_ptr<Texture> denseTexture(Size size, Rgba color) {
    const PixelSize pixels{static_cast<int>(size.width) * 2, static_cast<int>(size.height) * 2};
    return std::make_shared<Texture>(Image(pixels, color), 2);
}

void addAt(Node& parent, Node* child, Vec2 position) {
    child->setPosition(position);
    parent.addChild(child);
}

/// How much of a frame is timed. A software renderer does a graphics card's work, part of it inside the draw call.
enum class Extent {
    EngineOnly,        ///< Moving, ordering and batching, up to the draw call.
    RasterisingAside,  ///< Also the draw call, in which GL takes and shades the vertices but drops every triangle.
    WholeFrame,        ///< Also setting the triangles up, sorting them into tiles, and waiting for the rasteriser.
};

void movingSprites(benchmark::State& state, Extent extent) {
    const CleanSlate slate;
    support::Offscreen screen;
    const auto root = makeRef<Node>();
    const auto texture = denseTexture({8, 8}, {});
    for (int i = 0; i < 1000; ++i) root->addChild(make<Sprite>(texture));
    screen.render(*root);
    if (extent == Extent::RasterisingAside) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT_AND_BACK);
    }

    Renderer& renderer = screen.renderer();
    DrawOrder order;
    float time = 0;
    for (auto _ : state) {
        float phase = time += 1 / 60.f;
        for (Node* sprite : root->getChildren()) {
            phase += 0.1f;
            sprite->setPosition(320 + 300 * std::sin(phase), 480 + 460 * std::cos(phase * 1.3f));
            sprite->setRotation(phase * 90);
        }
        renderer.beginFrame({0, 0, 640, 960}, kScreen);
        order.draw(*root, renderer);
        if (extent == Extent::EngineOnly) state.PauseTiming();
        renderer.endFrame();
        if (extent == Extent::RasterisingAside) state.PauseTiming();
        // As the game presents a frame; else the frames pile up in the driver, which keeps growing its lists for them.
        runtime::waitInPlace(glFinish);
        if (extent != Extent::WholeFrame) state.ResumeTiming();
    }
    state.counters["draw_calls"] = screen.renderer().drawCalls();
}
BENCHMARK_CAPTURE(movingSprites, engine_only, Extent::EngineOnly)->Unit(benchmark::kMillisecond)->Iterations(1000);
BENCHMARK_CAPTURE(movingSprites, rasterising_aside, Extent::RasterisingAside)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(movingSprites, whole_frame, Extent::WholeFrame)->Unit(benchmark::kMillisecond);

/// A backdrop, a board of cells and chips, and a dimmed window with text on top, rasterised and read back.
void crowdedFrame(benchmark::State& state) {
    const CleanSlate slate;
    support::Offscreen screen;
    const auto root = makeRef<Node>();
    addAt(*root, make<Sprite>(denseTexture(kScreen, {40, 60, 90})), {320, 480});
    const auto tile = denseTexture({82, 82}, {90, 60, 40, 200});
    for (int layer = 0; layer < 2; ++layer) {
        for (float y = 150; y < 850; y += 82) {
            for (float x = 74; x < 600; x += 82) addAt(*root, make<Sprite>(tile), {x, y});
        }
    }
    root->addChild(make<ColorLayer>(Rgba{0, 0, 0, 180}, kScreen));
    addAt(*root, make<Sprite>(denseTexture({560, 700}, {90, 60, 40, 250})), {320, 480});
    for (float y = 200; y < 800; y += 60) {
        Label* label = Label::create({"", 30}, "Уровень пройден: 12 345");
        label->enableOutline({0, 0, 0, 255}, 3);
        addAt(*root, label, {320, y});
    }
    screen.render(*root);

    for (auto _ : state) benchmark::DoNotOptimize(screen.render(*root));
    state.counters["draw_calls"] = screen.renderer().drawCalls();
}
BENCHMARK(crowdedFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

/// What a window does to a label in every frame: try each size, and count the lines.
void refitLabel(benchmark::State& state) {
    const CleanSlate slate;
    const RefPtr<Label> label = Label::create({"", 30}, "Соберите пять фишек в ряд, чтобы получить молнию", {300, 80});
    for (auto _ : state) {
        for (float size = 7; size <= 31; ++size) {
            label->setTTFConfig({"", size});
            benchmark::DoNotOptimize(label->getStringNumLines());
        }
    }
}
BENCHMARK(refitLabel)->Unit(benchmark::kMicrosecond);

}  // namespace
