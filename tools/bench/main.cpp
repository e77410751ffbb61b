/*
 * Runs the registered benchmarks on the baked assets and the bench's own pictures, and returns 1
 * for unknown arguments or logged errors.
 */
#include <benchmark/benchmark.h>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/render/Picture.h"

int main(int argc, char** argv) {
    gm::Assets::SetRoot(GALEMASK_BAKED_ASSETS);
    gm::Pictures::AddFolder(GALEMASK_OWN_ASSETS);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    return gm::Log::Errors().empty() ? 0 : 1;
}
