// Creating the main window with its Open event: the menu bar, the 27 controls and the 294 movie
// accessors of the lesson tables, on the real Resources folder (warm cache).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/MenuBar1.h"
#include "clock/Window1.h"
#include "framework/Runtime.h"
#include "media/Assets.h"

static void BM_CreateWindow1(benchmark::State& state)
{
    SetExecutableFileForTesting(std::string(HORAVEL_RESOURCES_DIR) + "/../bin/horavel");
    for (auto _ : state) {
        state.PauseTiming();
        ResetRuntimeForTesting();
        SetExecutableFileForTesting(std::string(HORAVEL_RESOURCES_DIR) + "/../bin/horavel");
        ResetAssetsForTesting();
        MenuBar1Exit();
        state.ResumeTiming();
        benchmark::DoNotOptimize(Window1().get());
    }
}
BENCHMARK(BM_CreateWindow1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    RuntimeInit();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
