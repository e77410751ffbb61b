// `bench`: what a frame costs.
#include <sys/resource.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/render/Display.h"
#include "engine/render/Painter.h"
#include "playtest/AllocationCounter.h"
#include "playtest/Game.h"
#include "playtest/Registry.h"

namespace gm::playtest {
namespace {

// Uses the steady clock, which does not jump when the system time is set.
template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Draws and presents without advancing the game, so that drawing can be timed apart from the
// update.
int DrawFrame() {
    const Painter& painter = Game::I().Draw();
    Game::I().Surface().Present();
    return painter.DrawCalls();
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes. It is the peak since the process began, not just during the
    // benchmark.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Bench(Arguments& arguments, Json& answer) {
    // At least one frame is measured, even for zero seconds, so the averages do not divide by zero
    // and the sorted list has a last entry.
    std::vector<double> frames(std::max<int64_t>(Game::FramesIn(arguments.Seconds()), 1));
    // A game in a window would have its textures loaded and its shaders built by now.
    DrawFrame();
    double updating = 0, drawing = 0, drawCalls = 0, longestUpdate = 0;
    // Stands after the list is allocated and the first frame is drawn, to leave that one-time work
    // out of the count.
    const AllocationCounter counter;
    for (double& frame : frames) {
        const double update = Milliseconds([] { Game::I().Step(); });
        const double draw = Milliseconds([&] { drawCalls += DrawFrame(); });
        updating += update;
        // Kept apart because `frames` holds update and drawing added together, from which the
        // longest update could not be recovered.
        longestUpdate = std::max(longestUpdate, update);
        drawing += draw;
        frame = update + draw;
    }
    const auto allocations = static_cast<double>(counter.Count()), count = static_cast<double>(frames.size());
    // Sorting turns ranks into indexes: of 200 frames, the median is entry 100 and the 99th
    // percentile entry 198. Up to 100 frames, the percentile falls on the last entry and equals
    // the maximum.
    std::ranges::sort(frames);
    answer = {{"update_ms", updating / count},
              {"draw_ms", drawing / count},
              {"frame_ms_median", frames[frames.size() / 2]},
              {"frame_ms_p99", frames[frames.size() * 99 / 100]},
              // A screen switch or a scene load is one slow frame among many quick ones.
              {"frame_ms_max", frames.back()},
              {"update_ms_max", longestUpdate},
              {"draw_calls", drawCalls / count},
              {"allocations", allocations / count},
              {"peak_rss_mb", PeakMegabytes()}};
}

const Command command("bench", Bench);

}  // namespace
}  // namespace gm::playtest
