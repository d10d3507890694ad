/*
 * Times opening every movie the program uses and its alarm clock picture from the Resources
 * folder, on the offscreen platform unless QT_QPA_PLATFORM names another. Each benchmark builds
 * its names or file once and opens them inside the timed loop. A movie that fails to open, or a
 * picture that is missing or not 750 by 750, stops the benchmark with an error rather than timing
 * a partial pass.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "framework/FolderItem.h"
#include "framework/Movie.h"
#include "framework/Picture.h"
#include "framework/Runtime.h"

namespace {

// Every movie the program opens: the 288 spoken times (number 1 is spelt "001") and the prompts.
std::vector<std::string> MovieNames()
{
    std::vector<std::string> names;
    // Builds 288 time names and 9 prompt names, 297 in all: i = 0 gives "soundfile0.mov", i = 1
    // gives "soundfile001.mov" and i = 2 gives "soundfile2.mov".
    for (int i = 0; i < 288; ++i)
        names.push_back("soundfile" + std::string(i == 1 ? "001" : std::to_string(i)) + ".mov");
    for (const char* prompt : {"learnTime", "DoYouKnowWhatTime", "HaveAGoAtTellingTheTime", "TellingTheTimeIsFun",
                               "TryToTellTheTime", "WhatTimeDoesTheClockShow", "WhatTimeIsIt",
                               "PressTheNewWordButton", "pressthespeakthetimebutton"})
        names.push_back(std::string(prompt) + ".mov");
    return names;
}

Ref<FolderItem> Resources() { return New<FolderItem>(HORAVEL_RESOURCES_DIR); }

void OpenEveryMovie(benchmark::State& state)
{
    const auto resources = Resources();
    const auto names = MovieNames();
    for (auto _ : state) {
        std::size_t opened = 0;
        for (const std::string& name : names)
            opened += static_cast<bool>(resources->Child(name)->OpenAsMovie());
        // Only a full count of 297 lets the pass stand.
        if (opened != names.size()) {
            state.SkipWithError("a movie of the Resources folder did not open");
            break;
        }
    }
    state.counters["movies"] = static_cast<double>(names.size());
}
BENCHMARK(OpenEveryMovie)->Unit(benchmark::kMillisecond);

void OpenAlarmClockPicture(benchmark::State& state)
{
    const auto file = Resources()->Child("alarmclock.jpg");
    for (auto _ : state) {
        Ref<Picture> picture = file->OpenAsPicture();
        // A null picture is checked first, so Width and Height are only called on one that opened.
        if (!picture || picture->Width() != 750 || picture->Height() != 750) {
            state.SkipWithError("alarmclock.jpg did not open as a 750 x 750 picture");
            break;
        }
    }
}
BENCHMARK(OpenAlarmClockPicture)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The last argument 0 keeps any platform already named in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    RuntimeInit();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
