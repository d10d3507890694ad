#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <algorithm>
#include <memory>
#include <sstream>
#include <vector>

#include "framework/Movie.h"
#include "framework/MoviePlayer.h"
#include "framework/SoundFormat.h"
#include "framework/Window.h"
#include "listen/SoundRecorder.h"
#include "listen/ToneMovies.h"

namespace {
constexpr double kTone = 0.25;
// Where the plays start: a whole sample, plus a fraction of the next. At this sample each position,
// times the rate, is exactly the sample and its fraction, so the half rounds up as the larger do.
constexpr int kFromSample = 1600;
constexpr int kPlays = 5;
// A play the server keeps up with ends when heard; one whose time ran short of its length by part of a
// sample ends only when the allowance for a stalled server runs out, most of a second later. Half that
// allowance parts the two on a busy machine.
constexpr double kLateAtMost = 0.45;

// A position set between two samples, then played to the server: the play starts on a sample, so the
// player's time reaches the movie's length when the server has played its last sample.
class PlayBetweenSamplesTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_movie = OpenToneMovie("between.mov", Tone{kTone});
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

    static inline Ref<Movie> s_movie;
    SoundRecorder m_recorder;
    Window m_window{"TestWindow"};
    MoviePlayer m_player{m_window, "Player"};
    int m_stops = 0;
};
}

TEST_F(PlayBetweenSamplesTest, EndsWhenTheRestIsHeard)
{
    struct Case {
        const char* name;
        double fraction; // of a sample past kFromSample
    } cases[] = {
        {"a quarter of a sample on", 0.25},
        {"half a sample on", 0.5},
        {"three quarters of a sample on", 0.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> late;
        for (int play = 0; play < kPlays; ++play) {
            SCOPED_TRACE(play);
            m_player.SetPosition((kFromSample + c.fraction) / kSoundRate);
            const double rest = s_movie->Duration() - m_player.Position();
            const int stops = m_stops;
            QElapsedTimer timer;
            timer.start();
            m_player.Play();
            ASSERT_TRUE(WaitFor(m_recorder, [&] { return m_stops > stops; }, rest + 3)) << "no end event";
            late.push_back(double(timer.nsecsElapsed()) / 1e9 - rest);
            EXPECT_EQ(m_player.Position(), s_movie->Duration());
        }
        std::sort(late.begin(), late.end());
        std::ostringstream all;
        for (double seconds : late)
            all << ' ' << seconds;
        EXPECT_LT(late[kPlays / 2], kLateAtMost) << "the median play's end event, in seconds after the rest; all:" << all.str();
    }
}
