#include <benchmark/benchmark.h>

#include "core/player/CurrentUser.h"
#include "core/player/DataManager.h"
#include "core/tables/ConfigDataManager.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/services/Platform.h"
#include "engine/storage/TemporaryFolder.h"
#include "playtest/AllocationCounter.h"

namespace gm {
namespace {

constexpr int WarmUpFrames = 120;

// A new player's clock, profile, analytics and record, stored in a real file.
class Core {
public:
    Core() {
        Template::Find("scenes/parts/Core").Instantiate();
        ConfigDataManager::I().Init([] { DataManager::I().Init(); });
        for (int i = 0; i < WarmUpFrames; ++i) World::Step(Time::FrameSeconds);
    }

    ~Core() {
        World::Quit();
        CurrentUser::SetMain(nullptr);
    }

private:
    TemporaryFolder folder_;
    Platform platform_{folder_.Path(), std::nullopt, DataManager::HoldsSoundRecord};
};

// With its save, its flush and its analytics event.
void BalanceChange(benchmark::State& state) {
    const Core core;
    for ([[maybe_unused]] auto each : state) DataManager::I().AddKrell(1, "Bench");
}

// A frame in which only the clock runs, with every timer that can wait on it waiting.
void ClockPass(benchmark::State& state) {
    const Core core;
    CurrentUser::main()->Initialize();
    World::Step(Time::FrameSeconds);
    size_t allocations = 0;
    for ([[maybe_unused]] auto each : state) {
        playtest::AllocationCounter counter;
        World::Step(Time::FrameSeconds);
        allocations += counter.Count();
    }
    state.counters["allocations"] = allocations;
}

BENCHMARK(BalanceChange)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ClockPass)->Iterations(100'000);

}  // namespace
}  // namespace gm
