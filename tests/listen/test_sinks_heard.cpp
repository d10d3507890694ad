#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "framework/FolderItem.h"
#include "framework/Movie.h"
#include "framework/MoviePlayer.h"
#include "framework/SoundOutput.h"
#include "framework/Window.h"
#include "listen/BusyMachine.h"
#include "listen/SoundRecorder.h"
#include "support/ToneMovie.h"

namespace {
// Before each tone, in exact zeros; the tones sound to their file's end, so a play cut short is heard
// short.
constexpr double kLead = 0.12;
constexpr double kTolerance = 0.06;
// The stream closes a few seconds after the last play; a busy machine may take a little longer.
constexpr double kRestsWithin = 10;
// What a monitor recorded with the default latency holds back.
constexpr double kLateMonitor = 2.5;
constexpr int kBusyLoops = 8;
constexpr int kPlays = 40;
// The pauses between plays, in turn: a play chained from the end of the last, and pauses of all lengths
// short of the stream's rest.
constexpr double kPauses[] = {0, 0.2, 0.5, 1.0};

// Sinks as they are: one that starts a new stream late, one that plays in real time on a busy machine.
class SinksHeardTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = std::make_unique<QTemporaryDir>();
        s_word = ToneMovie("word.mov", {1.0, kLead, 0});
        s_prompt = ToneMovie("prompt.mov", {0.3, kLead, 0});
    }
    static void TearDownTestSuite()
    {
        s_word.Reset();
        s_prompt.Reset();
        s_dir.reset();
    }
    static Ref<Movie> ToneMovie(const char* name, const Tone& tone)
    {
        const std::string path = s_dir->path().toStdString() + "/" + name;
        return WriteToneMovie(path, tone) ? FolderItem(path).OpenAsMovie() : Ref<Movie>();
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_word && s_prompt) << "no tone movies: is ffmpeg installed?";
        CloseSoundOutput(); // no stream left on another sink
        SetSilentPlaybackForTesting(false);
        m_player.OnStop = [this] { ++m_ends; };
    }
    void TearDown() override
    {
        CloseSoundOutput();
        SetSilentPlaybackForTesting(true);
    }

    void PlayToTheEnd(SoundRecorder& recorder, const Ref<Movie>& movie)
    {
        const int ends = m_ends;
        m_player.SetMovie(movie);
        m_player.Play();
        ASSERT_TRUE(WaitFor(recorder, [&] { return m_ends > ends; }, movie->Duration() + 10)) << "no end event";
    }

    static inline std::unique_ptr<QTemporaryDir> s_dir;
    static inline Ref<Movie> s_word, s_prompt;
    Window m_window{"TestWindow"};
    MoviePlayer m_player{m_window, "Player"};
    int m_ends = 0;
};
}

TEST_F(SinksHeardTest, ASinkThatStartsANewStreamLateHearsEveryPlayWhole)
{
    std::string error;
    DefaultSink sink("horavel_late_sink", error);
    ASSERT_TRUE(error.empty()) << error;
    SoundRecorder recorder(SoundRecorder::LateSink());
    ASSERT_TRUE(recorder.Start(error)) << error;
    const double from = recorder.Now();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Pressed soon after the stream has closed, while the sink renders far ahead again.
        ASSERT_TRUE(WaitFor(recorder, [] { return !SoundOutputIsLive(); }, kRestsWithin)) << "the stream does not rest";
        Listen(recorder, 0.3);
        ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(recorder, s_word));
    }
    Listen(recorder, kLateMonitor);
    const auto bursts = recorder.Bursts(from, recorder.Now());
    ASSERT_EQ(bursts.size(), 3u) << Describe(bursts);
    for (const auto& burst : bursts)
        EXPECT_NEAR(burst.length, 1.0, kTolerance) << "cut short: " << Describe(bursts);
}

TEST_F(SinksHeardTest, PlaysBesideBusyLoopsOnASinkThatPlaysInRealTimeDoNotDropOut)
{
    std::string error;
    DefaultSink sink("horavel_pipe_sink", error);
    ASSERT_TRUE(error.empty()) << error;
    SoundRecorder recorder(SoundRecorder::PipeSink(std::getenv("XDG_RUNTIME_DIR")));
    ASSERT_TRUE(recorder.Start(error)) << error;
    const double from = recorder.Now();
    {
        BusyLoops busy(kBusyLoops);
        for (int play = 0; play < kPlays; ++play) {
            SCOPED_TRACE(play);
            Listen(recorder, kPauses[play % std::size(kPauses)]);
            ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(recorder, s_prompt));
        }
    }
    Listen(recorder, 0.5);
    // A dropout is exact zeros inside a sound; the plays are kept apart by the zeros before each tone.
    const auto sounds = recorder.ExactSounds(from, recorder.Now(), kLead - 0.005);
    EXPECT_LE(sounds.dropouts, 1) << "in " << kPlays << " plays";
    EXPECT_EQ(sounds.count, kPlays);
}
