// What a damaged or unusual recording costs where a person would feel it: opening every recording when
// each is cut into 200,000 chunks (the start-up's time and memory), opening one whose chunk table claims
// far more chunks than its length can need (the start-up's time), starting a play at the end of a
// recording of 200,000 chunks (the time the sound thread, which every play shares, is held), and starting
// a play of a ten-minute recording (the time the window's thread is held).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <fstream>
#include <unistd.h>
#include <vector>

#include "framework/FolderItem.h"
#include "framework/Movie.h"
#include "framework/MoviePlayer.h"
#include "framework/Runtime.h"
#include "framework/RegularFile.h"
#include "framework/SoundOutput.h"
#include "framework/SoundReader.h"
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

/// A recording of one-frame chunks whose header gives its length, rounded up to a second.
SoundMovie CutIntoChunks(int chunks)
{
    SoundMovie movie;
    movie.chunks.assign(std::size_t(chunks), std::vector<std::int16_t>{100});
    movie.headerSeconds = std::uint32_t((chunks + kSoundRate - 1) / kSoundRate);
    return movie;
}

void OpenEveryRecordingCutInto200000Chunks(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/chunks.mov";
    if (!CutIntoChunks(kChunks).Write(path)) {
        state.SkipWithError("the recording could not be written");
        return;
    }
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

// The table's records lie in a hole of a sparse file: it takes no disk, and reads as chunks at the file's
// start. refused is 1 when the movie opened without its sound.
void OpenARecordingOfThreeSecondsWhoseChunkTableLiesInAHole(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/hole.mov";
    SoundMovie movie;
    movie.headerSeconds = 3;
    movie.chunks = {{100}};
    movie.chunksInAHole = std::uint64_t(state.range(0)) - 1;
    if (!movie.Write(path)) {
        state.SkipWithError("the sparse file could not be written");
        return;
    }
    bool refused = false;
    for (auto _ : state) {
        const Ref<Movie> opened = FolderItem(path).OpenAsMovie();
        if (!opened) {
            state.SkipWithError("not a movie at all");
            break;
        }
        refused = !opened->Sound();
    }
    state.counters["refused"] = refused;
}
BENCHMARK(OpenARecordingOfThreeSecondsWhoseChunkTableLiesInAHole)
    ->Arg(1 << 28)
    ->Arg(1000000000)
    ->Unit(benchmark::kMillisecond);

// What the sound thread does before a play's first sample: walking the table to the chunk that holds it.
void StartAPlayAtTheEndOfARecordingCutInto200000Chunks(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/chunks.mov";
    const Ref<Movie> movie = CutIntoChunks(kChunks).Write(path) ? FolderItem(path).OpenAsMovie() : nullptr;
    if (!movie || !movie->Sound()) {
        state.SkipWithError("the movie of many chunks did not open with its sound");
        return;
    }
    for (auto _ : state) {
        SoundReader reader(OpenRegularDescriptor(path), *movie->Sound(), movie->Sound()->frames - 1);
        std::int16_t sample = 0;
        if (reader.Take(&sample, 1) != 1) {
            state.SkipWithError("the last sample was not played");
            break;
        }
    }
}
BENCHMARK(StartAPlayAtTheEndOfARecordingCutInto200000Chunks)->Unit(benchmark::kMillisecond);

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
