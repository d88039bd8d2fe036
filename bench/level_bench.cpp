// The frames of a level at its busiest: the real scene with its HUD, and a full board strewn with powers.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "meta/navigator.h"
#include "records/economy/chapters.h"
#include "runtime/processor.h"
#include "scenes/level/game_scene.h"
#include "support/desktop/whole_game.h"
#include "support/engine/offscreen.h"
#include "support/meta/meta_game.h"
#include "support/resources/configs.h"
#include "support/scenes/level_player.h"

namespace {

using namespace game;

/// Each opens a fresh board, as a swap with the cell to its right: a bomb and a line, two multicolours, two bombs, two
/// lines, and a multicolour and a bomb. Ordinary turns follow, until the powers are about spent.
constexpr CellPoint kOpenings[] = {{1, 7}, {6, 7}, {4, 4}, {6, 2}, {1, 1}};
constexpr int kOrdinaryTurns = 3;
constexpr uint32_t kOutOfReach = 1'000'000'000;

double milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/// What each frame took on one clock.
struct Samples {
    double percentile(double share) {
        std::sort(frames.begin(), frames.end());
        return frames[static_cast<size_t>(share * static_cast<double>(frames.size() - 1))];
    }

    void report(benchmark::State& state, const std::string& name) {
        state.counters[name + "_p50_ms"] = percentile(0.5);
        state.counters[name + "_p99_ms"] = percentile(0.99);
        state.counters[name + "_max_ms"] = percentile(1);
    }

    std::vector<double> frames;
};

void addSymbol(ConfGrid& stage, const char* symbol, const char* kind, const char* power = nullptr) {
    ConfLegend& entry = stage.legend.emplace_back();
    entry.symbol = symbol;
    entry.stacks.emplace_back().stack = {configId(kind)};
    if (power) entry.transform.emplace_back().add_power = {configId(power)};
}

/// Four colours make long cascades, neighbouring powers set each other off, and the red chips fly to their goal.
const ConfLevel& addBusyLevel() {
    auto& level = support::addConfig<ConfLevel>("@bench/level");
    ConfGrid& stage = level.stages.emplace_back();
    stage.width = 9;
    stage.map = {". . . . . . . . .",  //
                 ". + - . . . 0 0 .",  //
                 ". . . . | . . . .",  //
                 ". . . . . . . + .",  //
                 ". | . . + + . . .",  //
                 ". . . . . . . . .",  //
                 ". . - . . . | - .",  //
                 ". 0 + . . . . . .",  //
                 ". . . . . . . . ."};
    addSymbol(stage, ".", "@chip/random");
    addSymbol(stage, "0", "@chip/multicolor");
    addSymbol(stage, "+", "@chip/random", "@power/bomb");
    addSymbol(stage, "-", "@chip/random", "@power/h-line");
    addSymbol(stage, "|", "@chip/random", "@power/v-line");
    for (const char* kind : {"@chip/red", "@chip/green", "@chip/blue", "@chip/yellow"}) {
        stage.level_object.push_back(configId(kind));
    }
    stage.entropy = 30;
    stage.default_generator = ConfigManager::getInstance().require<ConfGenerator>("@generator/default");
    stage.default_generator_places.assign(stage.width, -1);
    for (const char* booster : {"@boosters/booster_hammer", "@boosters/booster_glove", "@boosters/booster_blaster"}) {
        stage.boosters_in_game.push_back(configId(booster));
    }

    ConfEndCondition& end = stage.end_condition;
    end.moves = 30;
    end.star_1 = end.star_2 = end.star_3 = kOutOfReach;
    ConfDestroyObjects& goal = end.destroy_objects.emplace_back();
    goal.objects = {configId("@chip/red")};
    goal.count = 9999;
    return level;
}

/// Plays the same turns every time. Only the frames from a swap to the settled board are timed.
class BusyLevel {
public:
    /// Without rasterising, GL still takes every draw call and shades its vertices, but drops the triangles.
    explicit BusyLevel(bool rasterises) {
        setenv("ALSOFT_DRIVERS", "null", 0);  // Sounds are played, with or without a device.
        _game.launchToMap();
        if (!rasterises) {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_FRONT_AND_BACK);
        }
        const ConfLevel& level = addBusyLevel();
        const auto& chapter = ConfigManager::getInstance().require<ConfChapter>("@chapters/chapter001");
        for (const CellPoint opening : kOpenings) play({&level, &chapter, false, 1}, opening);
    }

    Samples mainThread;  ///< Processor time, up to the last draw call.
    Samples allThreads;  ///< Processor time, the rasteriser's included.
    Samples wall;        ///< Until the last pixel is drawn.
    int restingDrawCalls = 0;
    int mostDrawCalls = 0;

private:
    void play(const LevelStart& start, CellPoint opening) {
        support::LevelPlayer untimed([this] { frame(); });
        support::LevelPlayer timed([this] { timeFrame(); });
        Navigator::getInstance().openLevel(start);
        untimed.waitForTurn();
        rest();
        timed.swap(opening, {opening.x + 1, opening.y});
        timed.waitForTurn();
        for (int turn = 0; turn < kOrdinaryTurns; ++turn) timed.playTurn();
        rest();
    }

    void frame() {
        draw();
        present();
    }

    /// Waits for the last pixel, as the game's main loop does when it presents the frame.
    static void present() { runtime::waitInPlace(glFinish); }

    /// A frame up to its last draw call.
    void draw() {
        _game.step();
        _screen.renderer().advanceTime(support::Stage::kFrame);
        _screen.drawRunningScene();
    }

    void timeFrame() {
        const double mainBefore = milliseconds(CLOCK_THREAD_CPUTIME_ID);
        const double allBefore = milliseconds(CLOCK_PROCESS_CPUTIME_ID);
        const double wallBefore = milliseconds(CLOCK_MONOTONIC);
        draw();
        mainThread.frames.push_back(milliseconds(CLOCK_THREAD_CPUTIME_ID) - mainBefore);
        // Handing the frame to the rasteriser's threads, and waiting for them, is the rasteriser's part.
        present();
        wall.frames.push_back(milliseconds(CLOCK_MONOTONIC) - wallBefore);
        allThreads.frames.push_back(milliseconds(CLOCK_PROCESS_CPUTIME_ID) - allBefore);
        mostDrawCalls = std::max(mostDrawCalls, _screen.renderer().drawCalls());
    }

    /// Until the last sparks have gone out.
    void rest() {
        _game.run(3);
        frame();
        restingDrawCalls = std::max(restingDrawCalls, _screen.renderer().drawCalls());
    }

    support::Offscreen _screen;
    support::WholeGame _game;
};

/// Limits: `main_p99_ms` 2, and `resting_draw_calls` 40.
void rasterisingAside(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        BusyLevel level(false);
        level.mainThread.report(state, "main");
        state.counters["frames"] = static_cast<double>(level.mainThread.frames.size());
        state.counters["resting_draw_calls"] = level.restingDrawCalls;
        state.counters["most_draw_calls"] = level.mostDrawCalls;
    }
}
BENCHMARK(rasterisingAside)->Name("LevelFrame/rasterising_aside")->Iterations(1)->Unit(benchmark::kSecond);

/// Limit: `wall_p99_ms` 16.7, on an idle machine.
void wholeFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        BusyLevel level(true);
        level.wall.report(state, "wall");
        level.allThreads.report(state, "all_threads");
    }
}
BENCHMARK(wholeFrame)->Name("LevelFrame/whole_frame")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
