// The clock tick, the program's hot path, at each window size: the tick's own drawing (dial, digital
// display, both copies, the dock picture and icon); the on-screen tick, with the event loop run so
// the repaint and flush it causes are counted; the frame flash tick with its repaints; and the
// process's memory over 10,000 drawn ticks and over 40,000 on-screen ticks.
//
// The platform is the one QT_QPA_PLATFORM names (offscreen unless set): run it under xvfb-run with
// QT_QPA_PLATFORM=xcb to count what X11 costs.
//
// With --callgrind-ticks=N --percent=P [--on-screen | --flash] it runs N ticks of that kind at one size
// with callgrind's collection on around them only (bench/callgrind_tick.sh), and no benchmark.
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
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

// The main window at the size, shown and exposed, with its timers stopped: the benchmarks fire them.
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
    window->Timer1->SetMode(0);
    window->Timer3->SetMode(0);
    window->ResizeWindow(percent, true);
    window->IsClock = true;
    // As after the spoken introduction: the mode button's frame flashes red and grey by turns.
    window->TellTheTimeFlashing = true;
    // Long enough for a window manager to map the window and the first exposure to be painted.
    for (int i = 0; i < 20; ++i) {
        DoEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return window;
}

long ResidentKilobytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) / 1024;
}

void OnScreenTick(class Window1& window)
{
    window.Timer1->Fire();
    DoEvents();
}

void FlashTick(class Window1& window)
{
    window.Timer3->Fire();
    DoEvents();
}

void Tick(benchmark::State& state)
{
    auto window = MainWindow(static_cast<int>(state.range(0)));
    for (int i = 0; i < 8; ++i)
        OnScreenTick(*window);
    for (auto _ : state)
        window->Timer1->Fire();
    state.SetLabel(QGuiApplication::platformName().toStdString());
}
BENCHMARK(Tick)->Arg(100)->Arg(75)->Arg(50)->Unit(benchmark::kMicrosecond);

void TickOnScreen(benchmark::State& state)
{
    auto window = MainWindow(static_cast<int>(state.range(0)));
    for (int i = 0; i < 8; ++i)
        OnScreenTick(*window);
    for (auto _ : state)
        OnScreenTick(*window);
    state.SetLabel(QGuiApplication::platformName().toStdString());
}
BENCHMARK(TickOnScreen)->Arg(100)->Arg(75)->Arg(50)->Unit(benchmark::kMicrosecond);

void FlashTickOnScreen(benchmark::State& state)
{
    auto window = MainWindow(static_cast<int>(state.range(0)));
    for (int i = 0; i < 8; ++i)
        FlashTick(*window);
    for (auto _ : state)
        FlashTick(*window);
    state.SetLabel(QGuiApplication::platformName().toStdString());
}
BENCHMARK(FlashTickOnScreen)->Arg(100)->Unit(benchmark::kMicrosecond);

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

// The growth that must stay flat is the one after the first 1,000 ticks; what the first ones add
// (caches filled once, or up to a limit) is counted apart.
void FortyThousandTicksOnScreenMemory(benchmark::State& state)
{
    auto window = MainWindow(100);
    const long start = ResidentKilobytes();
    long before = start;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            OnScreenTick(*window);
        before = ResidentKilobytes();
        for (int i = 1000; i < 40000; ++i)
            OnScreenTick(*window);
    }
    state.counters["rss_start_kB"] = static_cast<double>(start);
    state.counters["rss_first_1000_kB"] = static_cast<double>(before - start);
    state.counters["rss_growth_kB"] = static_cast<double>(ResidentKilobytes() - before);
    state.SetLabel(QGuiApplication::platformName().toStdString());
}
BENCHMARK(FortyThousandTicksOnScreenMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

enum class TickKind { Drawn, OnScreen, Flash };

int CallgrindTicks(int ticks, int percent, TickKind kind)
{
    auto window = MainWindow(percent);
    const auto tick = [&] {
        if (kind == TickKind::Drawn)
            window->Timer1->Fire();
        else if (kind == TickKind::OnScreen)
            OnScreenTick(*window);
        else
            FlashTick(*window);
    };
    for (int i = 0; i < 8; ++i) {
        tick();
        DoEvents();
    }
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < ticks; ++i)
        tick();
    CALLGRIND_TOGGLE_COLLECT;
    std::printf("%d ticks at %d %% on %s\n", ticks, percent, QGuiApplication::platformName().toUtf8().constData());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    RuntimeInit();
    int ticks = 0;
    int percent = 100;
    TickKind kind = TickKind::Drawn;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--callgrind-ticks=", 18) == 0)
            ticks = std::atoi(argv[i] + 18);
        else if (std::strncmp(argv[i], "--percent=", 10) == 0)
            percent = std::atoi(argv[i] + 10);
        else if (std::strcmp(argv[i], "--on-screen") == 0)
            kind = TickKind::OnScreen;
        else if (std::strcmp(argv[i], "--flash") == 0)
            kind = TickKind::Flash;
    }
    if (ticks > 0)
        return CallgrindTicks(ticks, percent, kind);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
