#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <algorithm>
#include <memory>

#include "framework/Movie.h"
#include "framework/MoviePlayer.h"
#include "framework/Window.h"
#include "listen/SoundRecorder.h"
#include "listen/ToneMovies.h"

namespace {
// Before the tone, and after it, so plays back to back stay apart: together longer than a gap inside a
// burst. More after than before, so that a play that goes on from the wrong end of the file is heard
// for a different time.
constexpr double kSilence = 0.12;
constexpr double kTail = 0.3;
// The pause after a Stop, longer than a gap inside a burst.
constexpr double kPause = 0.3;
constexpr double kTone = 0.3;
constexpr double kTolerance = 0.06;
// Where a play is stopped: half way, so that even a busy machine stops it well before the end.
constexpr double kStopAt = kSilence + kTone / 2;
constexpr int kPlays = 20;

// A short prompt played through the real sound output of the test sound server, and recorded.
class MoviePlayerHeardTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_movie = OpenToneMovie("prompt.mov", Tone{kTone, kSilence, kTail});
    }
    static void TearDownTestSuite()
    {
        s_movie.Reset();
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_movie) << "no tone movie: is ffmpeg installed?";
        std::string error;
        ASSERT_TRUE(m_recorder.Start(error)) << error;
        SetSilentPlaybackForTesting(false);
        m_player.SetMovie(s_movie);
        m_player.OnStop = [this] { ++m_stops; };
    }
    void TearDown() override { SetSilentPlaybackForTesting(true); }

    /// Plays and waits for the end event.
    void PlayToTheEnd()
    {
        const int stops = m_stops;
        m_player.Play();
        ASSERT_TRUE(WaitFor(m_recorder, [&] { return m_stops > stops; }, kTone + 3)) << "no end event";
    }
    /// Plays until the position passes `seconds`, then stops; gives how much of the tone the position
    /// says was heard, which on a busy machine may be more than asked.
    double PlayUntil(double seconds)
    {
        m_player.Play();
        EXPECT_TRUE(WaitFor(m_recorder, [&] { return m_player.Position() >= seconds; }, kTone + 3))
            << "the position does not move on";
        m_player.Stop();
        return m_player.Position() - kSilence;
    }
    /// What was heard since `from`, once the last sound has reached the recording.
    std::vector<SoundRecorder::Burst> Heard(double from)
    {
        Listen(m_recorder, 0.3);
        return m_recorder.Bursts(from, m_recorder.Now());
    }
    static void ExpectLengths(const std::vector<SoundRecorder::Burst>& bursts, const std::vector<double>& lengths)
    {
        ASSERT_EQ(bursts.size(), lengths.size()) << Describe(bursts);
        for (std::size_t i = 0; i < bursts.size(); ++i)
            EXPECT_NEAR(bursts[i].length, lengths[i], kTolerance) << "burst " << i << ", " << Describe(bursts);
    }

    static inline Ref<Movie> s_movie;
    SoundRecorder m_recorder;
    Window m_window{"TestWindow"};
    MoviePlayer m_player{m_window, "Player"};
    int m_stops = 0;
};
}

TEST_F(MoviePlayerHeardTest, EveryPlayAfterTheLastOnesEndIsHeardWhole)
{
    const double from = m_recorder.Now();
    std::vector<double> took;
    for (int play = 0; play < kPlays; ++play) {
        SCOPED_TRACE(play);
        QElapsedTimer timer;
        timer.start();
        ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
        took.push_back(double(timer.nsecsElapsed()) / 1e9);
        EXPECT_EQ(m_player.Position(), s_movie->Duration());
        EXPECT_FALSE(m_player.IsPlaying());
    }
    ExpectLengths(Heard(from), std::vector<double>(kPlays, kTone));
    // The end event comes once the sound is heard: the movie's length and the stream's short latency.
    std::nth_element(took.begin(), took.begin() + kPlays / 2, took.end());
    EXPECT_LT(took[kPlays / 2], s_movie->Duration() + 0.15) << "the median play to its end event";
}

TEST_F(MoviePlayerHeardTest, APlayStartedAgainFromItsEndEventIsHeardWhole)
{
    // As a chain of prompts does: the next play starts inside the Stop event.
    m_player.OnStop = [this] {
        if (++m_stops < kPlays)
            m_player.Play();
    };
    const double from = m_recorder.Now();
    m_player.Play();
    ASSERT_TRUE(WaitFor(m_recorder, [&] { return m_stops == kPlays; }, kPlays * (kTone + 1)))
        << m_stops << " end events";
    ExpectLengths(Heard(from), std::vector<double>(kPlays, kTone));
}

TEST_F(MoviePlayerHeardTest, StopCutsAPlayShortAndARewoundPlayIsHeardFromTheStart)
{
    // As the lesson silences a player: Stop, then Position 0, and a later Play.
    const double from = m_recorder.Now();
    std::vector<double> lengths;
    for (int play = 0; play < kPlays / 2; ++play) {
        SCOPED_TRACE(play);
        const int stops = m_stops;
        const double cut = PlayUntil(kStopAt);
        EXPECT_FALSE(m_player.IsPlaying());
        Listen(m_recorder, kPause);
        EXPECT_EQ(m_stops, stops) << "Stop raises no event";
        m_player.SetPosition(0);
        ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
        lengths.insert(lengths.end(), {cut, kTone});
    }
    ExpectLengths(Heard(from), lengths);
}

TEST_F(MoviePlayerHeardTest, PlayResumesWhereStopPausedAndARewindStartsWhereItIsSet)
{
    struct Case {
        const char* name;
        double stopAt; // a negative: play to the end first
        double setTo;  // a negative: leave the position
    } cases[] = {
        {"resumed after Stop", kStopAt, -1},
        {"rewound into the tone after Stop", kStopAt, kSilence + kTone / 3},
        {"rewound into the tone after the end", -1, kSilence + kTone / 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_player.SetMovie(s_movie);
        const double from = m_recorder.Now();
        double first = kTone;
        if (c.stopAt < 0)
            ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
        else
            first = PlayUntil(c.stopAt);
        Listen(m_recorder, kPause);
        if (c.setTo >= 0)
            m_player.SetPosition(c.setTo);
        // From where the player is: a busy machine may have stopped it a little later than asked.
        const double rest = kSilence + kTone - m_player.Position();
        ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
        ExpectLengths(Heard(from), {first, rest});
    }
}

TEST_F(MoviePlayerHeardTest, APositionSetWhilePlayingIsWhereThePlayGoesOn)
{
    // The sound goes on from there without a pause: what was heard up to the change, then the rest.
    const double from = m_recorder.Now();
    m_player.Play();
    ASSERT_TRUE(WaitFor(m_recorder, [&] { return m_player.Position() >= kSilence + kTone / 2; }, kTone + 3));
    const double heardBefore = m_player.Position() - kSilence; // a busy machine may come to it late
    m_player.SetPosition(kSilence + kTone / 3);
    EXPECT_TRUE(m_player.IsPlaying());
    ASSERT_TRUE(WaitFor(m_recorder, [&] { return m_stops == 1; }, kTone + 3)) << "no end event";
    ExpectLengths(Heard(from), {heardBefore + kTone * 2 / 3});
}
