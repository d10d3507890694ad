// Plays of the program's recordings one after another, through the real playback engine, the real
// event loop and the sound server when there is one, with the process's resident memory growth per
// play: a play that leaks anything in the sound path shows here as steady growth.
//
// HORAVEL_BENCH_PLAYS sets the number of plays (2000 by default) for a quick try.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTimer>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "framework/FolderItem.h"
#include "framework/Movie.h"
#include "framework/MoviePlayer.h"
#include "framework/Runtime.h"
#include "framework/SoundOutput.h"
#include "framework/Window.h"

namespace {

constexpr int kDefaultPlays = 2000;
/// Plays before the count starts, so that the libraries' one-time allocations (the server connection,
/// its buffers, the allocator's arenas) are not taken for growth.
constexpr int kWarmUpPlays = 20;

int PlayCount()
{
    const char* value = std::getenv("HORAVEL_BENCH_PLAYS");
    const int plays = value ? std::atoi(value) : 0;
    return plays > 0 ? plays : kDefaultPlays;
}

/// The recordings cycled through: the four shortest prompts, so that the plays take as little time as
/// they can (the 2000 take some 50 minutes).
std::vector<Ref<Movie>> ShortRecordings()
{
    const FolderItem resources(HORAVEL_RESOURCES_DIR);
    std::vector<Ref<Movie>> movies;
    for (const char* name : {"WhatTimeIsIt.mov", "TryToTellTheTime.mov", "PressTheNewWordButton.mov", "DoYouKnowWhatTime.mov"})
        if (auto file = resources.Child(name))
            if (auto movie = file->OpenAsMovie(); movie && movie->Sound())
                movies.push_back(movie);
    return movies;
}

/// Resident memory of the process, in bytes (the second field of /proc/self/statm is in pages).
double ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

/// Plays `movie` from its start and turns the event loop until its Stop event has come, as the program
/// waits for it; false when it has not come within the movie's length and five seconds. The loop sleeps
/// between events, as the program's own does: a spinning one would take a core from the sound thread.
bool PlayToEnd(MoviePlayer& player, const Ref<Movie>& movie, bool& ended)
{
    ended = false;
    bool late = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &deadline, [&late] { late = true; });
    player.SetMovie(movie);
    player.Play();
    deadline.start(int((movie->Duration() + 5) * 1000));
    while (!ended && !late)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return ended;
}

void PlayRecordingsInARow(benchmark::State& state)
{
    const std::vector<Ref<Movie>> movies = ShortRecordings();
    if (movies.size() < 4) {
        state.SkipWithError("the Resources folder lacks recordings that play");
        return;
    }
    Window window("BenchWindow");
    MoviePlayer player(window, "Player");
    bool ended = false;
    player.OnStop = [&ended] { ended = true; };
    StartSoundOutput();

    std::size_t next = 0;
    for (int i = 0; i < kWarmUpPlays; ++i)
        if (!PlayToEnd(player, movies[next++ % movies.size()], ended)) {
            state.SkipWithError("a warm-up play's end never came");
            return;
        }

    const double startBytes = ResidentBytes();
    std::int64_t plays = 0;
    for (auto _ : state) {
        if (!PlayToEnd(player, movies[next++ % movies.size()], ended)) {
            state.SkipWithError("a play's end did not come within its length and 5 s");
            break;
        }
        ++plays;
    }
    const double endBytes = ResidentBytes();

    const bool live = SoundOutputIsLive();
    if (!live)
        std::fprintf(stderr, "No sound server: the plays were silent; only the memory figures mean anything.\n");
    state.counters["rss_growth_kb_per_play"] = plays ? (endBytes - startBytes) / double(plays) / 1024 : 0;
    state.counters["rss_start_mb"] = startBytes / (1024 * 1024);
    state.counters["rss_end_mb"] = endBytes / (1024 * 1024);
    state.counters["plays"] = double(plays);
    state.counters["sound_live"] = live ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    RuntimeInit();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        RuntimeExit();
        return 1;
    }
    benchmark::RegisterBenchmark("PlayRecordingsInARow", PlayRecordingsInARow)
        ->Iterations(PlayCount())
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    RuntimeExit();
    return 0;
}
