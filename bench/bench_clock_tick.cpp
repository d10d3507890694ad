// The clock tick, the program's hot path: one whole tick (dial, digital display, both copies, the dock
// picture and icon) at each window size, and the process's memory over 10,000 ticks.
//
// With --callgrind-ticks=N --percent=P it runs N ticks at one size with callgrind's collection on
// around them only (bench/callgrind_tick.sh), and no benchmark.
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>

#include "app/App.h"
#include "app/MenuBar1.h"
#include "clock/Window1.h"
#include "framework/Controls.h"
#include "framework/Date.h"
#include "framework/Runtime.h"

namespace {

// A clock that moves on one second every four ticks, as the real one does.
int g_ticks = 0;
Date::Fields Clock()
{
    const int seconds = 10 * 3600 + 8 * 60 + g_ticks++ / 4;
    return {2024, 5, 17, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
}

Ref<class Window1> MainWindow(int percent)
{
    static bool started = false;
    if (!started) {
        SetExecutableFileForTesting(std::string(HORAVEL_RESOURCES_DIR) + "/../bin/horavel");
        auto app = New<class App>();
        app->SetMenuBar(MenuBar1());
        RegisterAppObject(app);
        Date::SetClockSource(Clock);
        started = true;
    }
    auto window = Window1();
    window->ResizeWindow(percent, true);
    window->IsClock = true;
    return window;
}

long ResidentKilobytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) / 1024;
}

void Tick(benchmark::State& state)
{
    auto window = MainWindow(static_cast<int>(state.range(0)));
    for (int i = 0; i < 8; ++i)
        window->Timer1->Fire();
    for (auto _ : state)
        window->Timer1->Fire();
}
BENCHMARK(Tick)->Arg(100)->Arg(75)->Arg(50)->Unit(benchmark::kMicrosecond);

void TenThousandTicksMemory(benchmark::State& state)
{
    auto window = MainWindow(100);
    for (int i = 0; i < 100; ++i)
        window->Timer1->Fire();
    const long before = ResidentKilobytes();
    for (auto _ : state)
        for (int i = 0; i < 10000; ++i)
            window->Timer1->Fire();
    state.counters["rss_start_kB"] = static_cast<double>(before);
    state.counters["rss_growth_kB"] = static_cast<double>(ResidentKilobytes() - before);
}
BENCHMARK(TenThousandTicksMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

int CallgrindTicks(int ticks, int percent)
{
    auto window = MainWindow(percent);
    for (int i = 0; i < 8; ++i)
        window->Timer1->Fire();
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < ticks; ++i)
        window->Timer1->Fire();
    CALLGRIND_TOGGLE_COLLECT;
    std::printf("%d ticks at %d %%\n", ticks, percent);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    RuntimeInit();
    int ticks = 0;
    int percent = 100;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--callgrind-ticks=", 18) == 0)
            ticks = std::atoi(argv[i] + 18);
        else if (std::strncmp(argv[i], "--percent=", 10) == 0)
            percent = std::atoi(argv[i] + 10);
    }
    if (ticks > 0)
        return CallgrindTicks(ticks, percent);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
