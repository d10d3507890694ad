#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "framework/Movie.h"
#include "framework/MoviePlayer.h"
#include "framework/SoundOutput.h"
#include "framework/SoundReader.h"
#include "framework/Window.h"
#include "listen/BusyMachine.h"
#include "listen/SoundRecorder.h"
#include "listen/ToneMovies.h"

namespace {
// Before each tone, in exact zeros; the tones sound to their file's end, so a play cut short is heard
// short.
constexpr double kLead = 0.12;
constexpr double kTolerance = 0.06;
// How much shorter than its tone a sound may be recorded: the recorder resamples, which blurs each end by a
// fraction of a millisecond. A play cut short is cut by what the sink still held of it, far more.
constexpr double kBlur = 0.002;
// The stream closes a few seconds after the last play; a busy machine may take a little longer.
constexpr double kRestsWithin = 10;
// What a monitor recorded with the default latency holds back.
constexpr double kLateMonitor = 2.5;
constexpr int kBusyLoops = 8;
// Before each prompt of a chain: longer than a gap inside a burst, so each is heard on its own, and
// shorter than the latency of a sink that renders ahead, so a prompt started before the last was heard
// overlaps it.
constexpr double kChainLead = 0.25;
constexpr int kPlays = 40;
// Plays a moment apart, as a child answers.
constexpr double kApart = 0.6;
constexpr int kApartPlays = 8;
// The pauses between plays, in turn: a play chained from the end of the last, and pauses of all lengths
// short of the stream's rest.
constexpr double kPauses[] = {0, 0.2, 0.5, 1.0};
// How long the sound thread is held up inside a play, as a machine too busy to run it, or a disk slow to
// answer, holds it: the server has to play on from what it was given.
constexpr double kHeldUp = 0.25;
constexpr int kHolds = 3;

// Sinks as they are: one that starts a new stream late, one that plays in real time on a busy machine.
class SinksHeardTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_word = OpenToneMovie("word.mov", {1.0, kLead, 0});
        s_prompt = OpenToneMovie("prompt.mov", {0.3, kLead, 0});
        s_chained = OpenToneMovie("chained.mov", {0.3, kChainLead, 0});
        s_long = OpenToneMovie("long.mov", {3.0, kLead, 0});
    }
    static void TearDownTestSuite()
    {
        s_word.Reset();
        s_prompt.Reset();
        s_chained.Reset();
        s_long.Reset();
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_word && s_prompt && s_chained && s_long) << "no tone movies: is ffmpeg installed?";
        CloseSoundOutput(); // no stream left on another sink
        SetSilentPlaybackForTesting(false);
        m_player.OnStop = [this] { ++m_ends; };
    }
    void TearDown() override
    {
        HoldSoundReadsForTesting(false);
        CloseSoundOutput();
        SetSilentPlaybackForTesting(true);
    }

    /// Makes `sink` the default for the test, and records it.
    void RecordOn(const std::string& sink, SoundRecorder::Source source)
    {
        std::string error;
        m_sink.emplace(sink, error);
        ASSERT_TRUE(error.empty()) << error;
        m_recorder.emplace(std::move(source));
        ASSERT_TRUE(m_recorder->Start(error)) << error;
    }

    void PlayToTheEnd(SoundRecorder& recorder, const Ref<Movie>& movie)
    {
        const int ends = m_ends;
        m_player.SetMovie(movie);
        m_player.Play();
        ASSERT_TRUE(WaitFor(recorder, [&] { return m_ends > ends; }, movie->Duration() + 10)) << "no end event";
    }

    static inline Ref<Movie> s_word, s_prompt, s_chained, s_long;
    Window m_window{"TestWindow"};
    MoviePlayer m_player{m_window, "Player"};
    MoviePlayer m_other{m_window, "Other"};
    int m_ends = 0;
    std::optional<DefaultSink> m_sink;
    std::optional<SoundRecorder> m_recorder;
};
}

TEST_F(SinksHeardTest, ASinkThatStartsANewStreamLateHearsEveryPlayWhole)
{
    ASSERT_NO_FATAL_FAILURE(RecordOn("horavel_late_sink", SoundRecorder::LateSink()));
    SoundRecorder& recorder = *m_recorder;
    const double from = recorder.Now();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Pressed soon after the stream has closed, while the sink renders far ahead again.
        ASSERT_TRUE(WaitFor(recorder, [] { return !SoundOutputIsLive(); }, kRestsWithin)) << "the stream does not rest";
        Listen(recorder, 0.3);
        ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(recorder, s_word));
    }
    Listen(recorder, kLateMonitor);
    const auto sounds = recorder.ExactSounds(from, recorder.Now(), kLead - 0.005);
    ASSERT_EQ(sounds.count, 3);
    for (double length : sounds.lengths)
        EXPECT_GE(length, 1.0 - kBlur) << "cut short";
}

TEST_F(SinksHeardTest, APlayAMomentAfterTheLastFindsItsStreamAwake)
{
    ASSERT_NO_FATAL_FAILURE(RecordOn("horavel_test_sink", SoundRecorder::DefaultSink()));
    SoundRecorder& recorder = *m_recorder;
    const double from = recorder.Now();
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(recorder, s_prompt));
    for (int play = 1; play < kApartPlays; ++play) {
        SCOPED_TRACE(play);
        Listen(recorder, kApart);
        // A stream opened anew may start late on a sink that has rendered ahead while it waited.
        EXPECT_TRUE(SoundOutputIsLive()) << "the stream of a play heard whole was closed";
        ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(recorder, s_prompt));
    }
    Listen(recorder, 0.3);
    const auto bursts = recorder.Bursts(from, recorder.Now());
    ASSERT_EQ(bursts.size(), std::size_t(kApartPlays)) << Describe(bursts);
    for (const auto& burst : bursts)
        EXPECT_NEAR(burst.length, 0.3, kTolerance) << Describe(bursts);
}

TEST_F(SinksHeardTest, PromptsChainedOnASinkThatRendersAheadComeOneAfterAnotherWhole)
{
    constexpr int kPrompts = 6;
    ASSERT_NO_FATAL_FAILURE(RecordOn("horavel_late_sink", SoundRecorder::LateSink()));
    SoundRecorder& recorder = *m_recorder;
    // As the lesson's prompts do: each is another player's, started from the end event of the last.
    int prompts = 1;
    auto next = [&](MoviePlayer& player) {
        if (++prompts > kPrompts)
            return;
        player.SetMovie(s_chained);
        player.Play();
    };
    m_player.OnStop = [&] { next(m_other); };
    m_other.OnStop = [&] { next(m_player); };
    const double from = recorder.Now();
    m_player.SetMovie(s_chained);
    m_player.Play();
    ASSERT_TRUE(WaitFor(recorder, [&] { return prompts > kPrompts; }, kPrompts * 3)) << prompts << " prompts";
    Listen(recorder, kLateMonitor);
    const auto bursts = recorder.Bursts(from, recorder.Now());
    ASSERT_EQ(bursts.size(), std::size_t(kPrompts)) << Describe(bursts);
    for (std::size_t i = 1; i < bursts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(bursts[i].start - bursts[i - 1].start - bursts[i - 1].length, kChainLead - kTolerance)
            << "a prompt came before the last was heard: " << Describe(bursts);
    }
    // A prompt ended before the sink has played it is cut by what the sink still held.
    const auto sounds = recorder.ExactSounds(from, recorder.Now(), kChainLead - kTolerance);
    ASSERT_EQ(sounds.count, kPrompts);
    for (double length : sounds.lengths)
        EXPECT_GE(length, 0.3 - kBlur) << "cut short";
}

TEST_F(SinksHeardTest, PlaysBesideBusyLoopsOnASinkThatPlaysInRealTimeDoNotDropOut)
{
    ASSERT_NO_FATAL_FAILURE(RecordOn("horavel_pipe_sink", SoundRecorder::PipeSink(std::getenv("XDG_RUNTIME_DIR"))));
    SoundRecorder& recorder = *m_recorder;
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
    // A dropout is silence inside a sound; the plays are kept apart by the zeros before each tone.
    const auto sounds = recorder.ExactSounds(from, recorder.Now(), kLead - 0.005);
    EXPECT_LE(sounds.dropouts, 1) << "in " << kPlays << " plays";
    EXPECT_EQ(sounds.count, kPlays);
}

TEST_F(SinksHeardTest, APlayWhoseSoundThreadIsHeldUpPlaysOnWithoutADropout)
{
    ASSERT_NO_FATAL_FAILURE(RecordOn("horavel_pipe_sink", SoundRecorder::PipeSink(std::getenv("XDG_RUNTIME_DIR"))));
    SoundRecorder& recorder = *m_recorder;
    const double from = recorder.Now();
    for (int hold = 0; hold < kHolds; ++hold) {
        SCOPED_TRACE(hold);
        const int ends = m_ends;
        m_player.SetMovie(s_long);
        m_player.Play();
        Listen(recorder, 0.3 + 0.5 * hold);
        // Held from its next read of the file, when it is about to give the server more.
        HoldSoundReadsForTesting(true);
        ASSERT_TRUE(WaitFor(recorder, [] { return HeldSoundReadsForTesting() > 0; }, 3)) << "no read held";
        Listen(recorder, kHeldUp);
        HoldSoundReadsForTesting(false);
        ASSERT_TRUE(WaitFor(recorder, [&] { return m_ends > ends; }, s_long->Duration() + 10)) << "no end event";
    }
    Listen(recorder, 0.5);
    const auto sounds = recorder.ExactSounds(from, recorder.Now(), kLead - 0.005);
    EXPECT_EQ(sounds.dropouts, 0);
    ASSERT_EQ(sounds.count, kHolds) << "a play fell silent while its thread was held";
    for (double length : sounds.lengths)
        EXPECT_GE(length, s_long->Duration() - kLead - kBlur) << "cut short";
}
