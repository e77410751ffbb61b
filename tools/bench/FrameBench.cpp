/*
 * Measures whole frames of prepared scenes on an offscreen display, with their allocations and
 * draw calls. Each run loads its scene, warms up, measures and then quits the world, so that the
 * next scene starts without its nodes.
 */
#include <benchmark/benchmark.h>

#include "engine/render/Display.h"
#include "engine/render/DrawScene.h"
#include "engine/render/Painter.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "playtest/AllocationCounter.h"

namespace gm {
namespace {

constexpr int WarmUpFrames = 120, MeasuredFrames = 300;

// A whole frame, update and drawing, of a scene in assets/ beside this file.
void Frame(benchmark::State& state, const char* scene) {
    const auto display = Display::Open({.offscreen = true});
    if (!display) return state.SkipWithError("no renderer");
    Template::Find(std::string(GALEMASK_OWN_ASSETS "/") + scene).InstantiateChildren();
    int drawCalls = 0;
    const auto frame = [&] {
        World::Step(Time::FrameSeconds);
        Painter& painter = display->BeginFrame();
        DrawScene(painter);
        display->Present();
        // Overwritten in each frame, so the report gives the last frame's draw calls, while the
        // allocations are a total over all 300 measured frames.
        drawCalls = painter.DrawCalls();
    };
    for (int i = 0; i < WarmUpFrames; ++i) frame();

    playtest::AllocationCounter counter;
    for ([[maybe_unused]] auto each : state) frame();
    // Read before the counters are filled in, because adding them may allocate too.
    const size_t allocations = counter.Count();
    state.counters["allocations"] = allocations;
    state.counters["draw_calls"] = drawCalls;
    World::Quit();
}

BENCHMARK_CAPTURE(Frame, Fight, "fight")->Iterations(MeasuredFrames)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, Labels, "labels")->Iterations(MeasuredFrames)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gm
