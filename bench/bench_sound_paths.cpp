// What a damaged or unusual recording costs where a person would feel it: opening every recording when
// each is cut into 200,000 chunks (the start-up's time and memory), and starting a play of a ten-minute
// recording (the time the window's thread is held).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <fstream>
#include <unistd.h>
#include <vector>

#include "framework/FolderItem.h"
#include "framework/Movie.h"
#include "framework/MoviePlayer.h"
#include "framework/Runtime.h"
#include "framework/SoundOutput.h"
#include "framework/Window.h"
#include "support/MovieBytes.h"
#include "support/ToneMovie.h"

namespace {
constexpr int kRecordings = 297;
constexpr int kChunks = 200000;

double ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

void OpenEveryRecordingCutInto200000Chunks(benchmark::State& state)
{
    QTemporaryDir dir;
    SoundMovie movie;
    movie.chunks.assign(kChunks, std::vector<std::int16_t>{100});
    const std::string path = dir.path().toStdString() + "/chunks.mov";
    std::ofstream(path, std::ios::binary) << movie.Bytes();
    double growth = 0;
    for (auto _ : state) {
        const double before = ResidentBytes();
        std::vector<Ref<Movie>> opened;
        for (int i = 0; i < kRecordings; ++i)
            opened.push_back(FolderItem(path).OpenAsMovie());
        growth = ResidentBytes() - before;
        if (!opened.back() || !opened.back()->Sound()) {
            state.SkipWithError("the movie of many chunks did not open with its sound");
            break;
        }
    }
    state.counters["rss_growth_mb"] = growth / (1024 * 1024);
}
BENCHMARK(OpenEveryRecordingCutInto200000Chunks)->Unit(benchmark::kMillisecond);

void StartAPlayOfATenMinuteRecording(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/ten.mov";
    if (!WriteToneMovie(path, 600)) {
        state.SkipWithError("ffmpeg could not make the recording");
        return;
    }
    Window window("BenchWindow");
    MoviePlayer player(window, "Player");
    player.SetMovie(FolderItem(path).OpenAsMovie());
    StartSoundOutput();
    const double before = ResidentBytes();
    for (auto _ : state) {
        player.Play();
        player.Stop();
        player.SetPosition(0);
    }
    state.counters["rss_growth_mb"] = (ResidentBytes() - before) / (1024 * 1024);
}
BENCHMARK(StartAPlayOfATenMinuteRecording)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    RuntimeInit();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    RuntimeExit();
    return 0;
}
