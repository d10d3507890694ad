#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "framework/FolderItem.h"
#include "framework/Movie.h"
#include "framework/MoviePlayer.h"
#include "framework/SoundOutput.h"
#include "framework/Window.h"
#include "listen/BusyMachine.h"
#include "listen/ServerStall.h"
#include "listen/SoundRecorder.h"
#include "listen/ToneMovies.h"
#include "support/SoundThreads.h"

namespace {
// Before each tone, and at least as much after it, so that plays back to back stay apart.
constexpr double kSilence = 0.12;
// After the long tone: more than before it, so that a play that goes on from the wrong end of the
// file is heard for a different time.
constexpr double kLongTail = 0.5;
constexpr double kShort = 0.3;
constexpr double kLong = 1.5;
constexpr double kTolerance = 0.06;
// Before each prompt of a chain, whose tone sounds to its file's end: an end event that comes before the
// last sample is heard starts the next prompt early, and the silence between them shrinks.
constexpr double kChainLead = 0.25;
// Shorter than what the server waits for before it starts a stream.
constexpr double kBlip = 0.02;
// A play that short ends about this soon after it starts: when the server has played it.
constexpr double kBlipEndsWithin = 0.15;
// The stream rests a few seconds after the last play; a busy machine may take a little longer.
constexpr double kRestsWithin = 10;
// A stalled server leaves a play about a second beyond its length; with room for a busy machine, and
// well short of a play held up for as long as the server stalls.
constexpr double kStalledPlayAtMost = 2.0;
// A server notices a connection that has failed and silences its streams within this, on a busy machine;
// well before a play kept for a new connection would go on, a second after the failure.
constexpr double kServerNoticesWithin = 0.6;
// Two loud tones, clamped, change by well under this from one recorded sample to the next; wrapped
// round, they jump by most of the sample range.
constexpr int kLargestClampedStep = 20000;

/// How often the sound thread has gone to sleep: its voluntary context switches; -1 when there is none.
long SoundThreadSleeps()
{
    const auto threads = SoundThreads();
    if (threads.empty())
        return -1;
    std::ifstream status(threads.front() / "status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
            return std::stol(line.substr(line.find(':') + 1));
    return -1;
}

/// Turns the event loop for `seconds` without recording: while the server is stopped there is nothing
/// to record.
void Wait(double seconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < seconds * 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The sound path as the program meets it: a stream that rests and wakes, a server that stalls, comes
// late or fails, prompts that overlap. Each tone is played by the real engine to the test sound server,
// and recorded.
class SoundPathHeardTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_short = OpenToneMovie("short.mov", {kShort, kSilence, kSilence});
        s_long = OpenToneMovie("long.mov", {kLong, kSilence, kLongTail});
        s_longToEnd = OpenToneMovie("longtoend.mov", {kLong, kSilence, 0});
        s_promptToEnd = OpenToneMovie("prompttoend.mov", {kShort, kChainLead, 0});
        s_blip = OpenToneMovie("blip.mov", {kBlip, 0, 0});
        // Two loud tones apart in pitch, so that whatever their phases their sum goes beyond the range.
        s_loudLow = OpenToneMovie("loudlow.mov", {kLong, kSilence, kSilence, 5, 440});
        s_loudHigh = OpenToneMovie("loudhigh.mov", {kLong, kSilence, kSilence, 5, 550});
    }
    static void TearDownTestSuite()
    {
        s_short.Reset();
        s_long.Reset();
        s_longToEnd.Reset();
        s_promptToEnd.Reset();
        s_blip.Reset();
        s_loudLow.Reset();
        s_loudHigh.Reset();
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_short && s_long && s_longToEnd && s_promptToEnd && s_blip && s_loudLow && s_loudHigh)
            << "no tone movies: is ffmpeg installed?";
        std::string error;
        ASSERT_TRUE(m_recorder.Start(error)) << error;
        SetSilentPlaybackForTesting(false);
        m_first.OnStop = [this] { ++m_firstEnds; };
        m_second.OnStop = [this] { ++m_secondEnds; };
    }
    void TearDown() override
    {
        unsetenv("PULSE_SERVER");
        SetSilentPlaybackForTesting(true);
    }

    /// Plays `movie` on the first player from its start and waits for the end event.
    void PlayToTheEnd(const Ref<Movie>& movie)
    {
        const int ends = m_firstEnds;
        m_first.SetMovie(movie);
        m_first.Play();
        ASSERT_TRUE(WaitFor(m_recorder, [&] { return m_firstEnds > ends; }, movie->Duration() + 5)) << "no end event";
    }
    /// What was heard since `from`, once the last sound has reached the recording.
    std::vector<SoundRecorder::Burst> Heard(double from)
    {
        Listen(m_recorder, 0.3);
        return m_recorder.Bursts(from, m_recorder.Now());
    }
    void ExpectHeardOnce(double from, double length)
    {
        const auto bursts = Heard(from);
        ASSERT_EQ(bursts.size(), 1u) << Describe(bursts);
        EXPECT_NEAR(bursts[0].length, length, kTolerance) << Describe(bursts);
    }

    static inline Ref<Movie> s_short, s_long, s_longToEnd, s_promptToEnd, s_blip, s_loudLow, s_loudHigh;
    SoundRecorder m_recorder;
    Window m_window{"TestWindow"};
    MoviePlayer m_first{m_window, "First"};
    MoviePlayer m_second{m_window, "Second"};
    int m_firstEnds = 0;
    int m_secondEnds = 0;
};
}

TEST_F(SoundPathHeardTest, TheStreamRestsAfterTheLastPlayAndWakesWholeForTheNext)
{
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(s_short));
    ASSERT_TRUE(WaitFor(m_recorder, [] { return !SoundOutputIsLive(); }, kRestsWithin)) << "the stream does not rest";
    Listen(m_recorder, 0.5); // the server's answer to the stream's closing
    const long sleeps = SoundThreadSleeps();
    ASSERT_GE(sleeps, 0) << "no sound thread";
    Listen(m_recorder, 1);
    EXPECT_EQ(SoundThreadSleeps(), sleeps) << "the sound thread wakes while the stream rests";
    const double from = m_recorder.Now();
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(s_short));
    ExpectHeardOnce(from, kShort);
}

TEST_F(SoundPathHeardTest, ABriefStallInsideAPlayLosesNothingAndTheNextPromptWaitsForIt)
{
    // The server stopped, as on a machine too busy to run it; or the sink paused, as a device does, while
    // the server goes on answering.
    struct Case {
        const char* name;
        bool serverStops;
    } cases[] = {{"the server stops", true}, {"the sink pauses", false}};
    // As a chain of prompts does: the next starts from the end event of the one before.
    m_first.OnStop = [this] {
        ++m_firstEnds;
        m_second.SetMovie(s_promptToEnd); // apart from the first by more than a gap inside a burst
        m_second.Play();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int ends = m_secondEnds;
        const double from = m_recorder.Now();
        m_first.SetMovie(s_longToEnd); // a stall that cuts its end is heard
        m_first.Play();
        ASSERT_TRUE(WaitFor(m_recorder, [&] { return m_first.Position() >= kSilence + 0.5; }, kLong + 3))
            << "the position does not move on";
        {
            std::string error;
            std::optional<ServerStall> stall;
            std::optional<SinkPause> pause;
            if (c.serverStops)
                stall.emplace(error);
            else
                pause.emplace(error);
            ASSERT_TRUE(error.empty()) << error;
            Wait(0.6);
        }
        ASSERT_TRUE(WaitFor(m_recorder, [&] { return m_secondEnds > ends; }, kLong + kShort + 5)) << "the chain stalled";
        const auto bursts = Heard(from);
        EXPECT_NEAR(m_recorder.SoundTime(from, m_recorder.Now()), kLong + kShort, 2 * kTolerance)
            << "every sample of both, none over another: " << Describe(bursts);
        ASSERT_FALSE(bursts.empty());
        EXPECT_NEAR(bursts.back().length, kShort, kTolerance) << "the next prompt on its own: " << Describe(bursts);
    }
}

TEST_F(SoundPathHeardTest, AServerThatStaysStalledLeavesEachPlayItsLengthAndAboutASecond)
{
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(s_short));
    {
        std::string error;
        ServerStall stall(error);
        ASSERT_TRUE(error.empty()) << error;
        for (int play = 0; play < 3; ++play) {
            SCOPED_TRACE(play);
            QElapsedTimer timer;
            timer.start();
            const int ends = m_firstEnds;
            m_first.Play();
            while (m_firstEnds == ends && timer.elapsed() < (s_short->Duration() + 10) * 1000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            const double took = double(timer.nsecsElapsed()) / 1e9;
            ASSERT_GT(m_firstEnds, ends) << "no end event while the server is stalled";
            EXPECT_GE(took, s_short->Duration());
            EXPECT_LT(took, s_short->Duration() + kStalledPlayAtMost) << "the stalled server holds the play up";
        }
    }
    // From the moment the server goes on: what it held of the plays ended on the clock is never heard.
    const double from = m_recorder.Now();
    Listen(m_recorder, 0.5);
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(s_short));
    ExpectHeardOnce(from, kShort);
}

TEST_F(SoundPathHeardTest, AFileCutShortDuringItsPlayEndsItNoLaterThanItsLengthAndTheNextIsHeard)
{
    const std::string path = ToneMoviePath("cut.mov");
    ASSERT_TRUE(WriteToneMovie(path, kLong, kSilence));
    const Ref<Movie> movie = FolderItem(path).OpenAsMovie();
    ASSERT_TRUE(movie);
    QElapsedTimer timer;
    timer.start();
    m_first.SetMovie(movie);
    m_first.Play();
    ASSERT_TRUE(WaitFor(m_recorder, [&] { return m_first.Position() >= kSilence + 0.3; }, kLong + 3))
        << "the position does not move on";
    ASSERT_EQ(truncate(path.c_str(), 4096), 0);
    ASSERT_TRUE(WaitFor(m_recorder, [&] { return m_firstEnds == 1; }, kLong + 5)) << "no end event";
    const double took = double(timer.nsecsElapsed()) / 1e9;
    EXPECT_GE(took, movie->Duration());
    EXPECT_LT(took, movie->Duration() + 0.5) << "the play waited for sound its file no longer held";
    Listen(m_recorder, 0.3);
    const double from = m_recorder.Now();
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(s_short));
    ExpectHeardOnce(from, kShort);
}

TEST_F(SoundPathHeardTest, StopSilencesWhatTheServerHoldsAtOnceAndPlayGoesOnFromWhatWasHeard)
{
    // The server holds half a second of a play: long enough to hear, were it not silenced.
    m_first.SetMovie(s_long);
    const double from = m_recorder.Now();
    m_first.Play();
    ASSERT_TRUE(WaitFor(m_recorder, [&] { return m_first.Position() >= kSilence + kLong / 2; }, kLong + 3))
        << "the position does not move on";
    m_first.Stop();
    const double heard = m_first.Position() - kSilence;
    Listen(m_recorder, 0.5);
    m_first.Play();
    ASSERT_TRUE(WaitFor(m_recorder, [&] { return m_firstEnds == 1; }, kLong + 5)) << "no end event";
    const auto bursts = Heard(from);
    ASSERT_EQ(bursts.size(), 2u) << Describe(bursts);
    EXPECT_NEAR(bursts[0].length, heard, kTolerance) << "up to the Stop: " << Describe(bursts);
    EXPECT_NEAR(bursts[1].length, kLong - heard, kTolerance) << "the rest: " << Describe(bursts);
}

TEST_F(SoundPathHeardTest, AServerThatComesLaterIsHeard)
{
    CloseSoundOutput();
    setenv("PULSE_SERVER", "unix:/nonexistent/horavel/native", 1);
    const double from = m_recorder.Now();
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(s_short));
    EXPECT_FALSE(SoundOutputIsLive());
    unsetenv("PULSE_SERVER");
    Listen(m_recorder, 1.2); // beyond the second between tries
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(s_short));
    ExpectHeardOnce(from, kShort);
}

TEST_F(SoundPathHeardTest, TheSoundGoesOnAfterATurnOfItsLoopFails)
{
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(s_short));
    FailSoundLoopForTesting();
    ASSERT_TRUE(WaitFor(m_recorder, [] { return !SoundOutputIsLive(); }, 5)) << "the failed turn kept the stream";
    const double from = m_recorder.Now();
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(s_short));
    ExpectHeardOnce(from, kShort);
}

TEST_F(SoundPathHeardTest, LoudPromptsThatOverlapAreClampedNotWrappedRound)
{
    m_first.SetMovie(s_loudLow);
    m_second.SetMovie(s_loudHigh);
    const double from = m_recorder.Now();
    m_first.Play();
    m_second.Play();
    ASSERT_TRUE(WaitFor(m_recorder, [&] { return m_firstEnds == 1 && m_secondEnds == 1; }, kLong + 5)) << "no end events";
    Listen(m_recorder, 0.3);
    EXPECT_GT(m_recorder.SoundTime(from, m_recorder.Now()), kLong - kTolerance) << "not heard";
    EXPECT_LT(m_recorder.LargestStep(from, m_recorder.Now()), kLargestClampedStep);
}

TEST_F(SoundPathHeardTest, AChainOfPromptsThatSoundToTheirEndIsHeardWholeOneAfterAnother)
{
    constexpr int kPrompts = 5;
    m_first.OnStop = [this] {
        if (++m_firstEnds < kPrompts)
            m_first.Play();
    };
    m_first.SetMovie(s_promptToEnd);
    const double from = m_recorder.Now();
    m_first.Play();
    ASSERT_TRUE(WaitFor(m_recorder, [&] { return m_firstEnds == kPrompts; }, kPrompts * (kShort + 2)))
        << m_firstEnds << " end events";
    const auto bursts = Heard(from);
    ASSERT_EQ(bursts.size(), std::size_t(kPrompts)) << Describe(bursts);
    for (std::size_t i = 0; i < bursts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(bursts[i].length, kShort, kTolerance) << Describe(bursts);
        if (i > 0) {
            EXPECT_GT(bursts[i].start - bursts[i - 1].start - bursts[i - 1].length, kChainLead - kTolerance)
                << "the prompt came before the last was heard: " << Describe(bursts);
        }
    }
}

TEST_F(SoundPathHeardTest, APlayShorterThanTheServerWaitsForIsHeardAndEndsWhenPlayed)
{
    constexpr int kPlays = 5;
    const double from = m_recorder.Now();
    std::vector<double> took;
    for (int play = 0; play < kPlays; ++play) {
        SCOPED_TRACE(play);
        Listen(m_recorder, 0.3);
        QElapsedTimer timer;
        timer.start();
        ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(s_blip));
        took.push_back(double(timer.nsecsElapsed()) / 1e9);
    }
    const auto bursts = Heard(from);
    EXPECT_EQ(bursts.size(), std::size_t(kPlays)) << Describe(bursts);
    // The median, so one play that a busy machine holds up does not decide.
    std::nth_element(took.begin(), took.begin() + kPlays / 2, took.end());
    EXPECT_LT(took[kPlays / 2], kBlipEndsWithin) << "the median play to its end event";
}

TEST_F(SoundPathHeardTest, APlayOnAConnectionThatFailsEndsOnItsClockAndIsNotHeardAgain)
{
    QElapsedTimer timer;
    timer.start();
    m_first.SetMovie(s_longToEnd);
    m_first.Play();
    ASSERT_TRUE(WaitFor(m_recorder, [&] { return m_first.Position() >= kSilence + kLong / 3; }, kLong + 3))
        << "the position does not move on";
    const double failed = m_recorder.Now();
    FailSoundLoopForTesting();
    ASSERT_TRUE(WaitFor(m_recorder, [&] { return m_firstEnds == 1; }, kLong + 5)) << "no end event";
    const double took = double(timer.nsecsElapsed()) / 1e9;
    EXPECT_GE(took, s_longToEnd->Duration());
    EXPECT_LT(took, s_longToEnd->Duration() + 0.5) << "the play waited for sound a failed connection never gives";
    // What the server held when the connection failed may still be heard while it notices; nothing after.
    Listen(m_recorder, kServerNoticesWithin + 0.5);
    EXPECT_LT(m_recorder.SoundTime(failed + kServerNoticesWithin, m_recorder.Now()), 0.03)
        << "the play went on after its connection failed: " << Describe(m_recorder.Bursts(failed, m_recorder.Now()));
}
