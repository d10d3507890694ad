/*
 * Tests MoviePlayer's playing, pausing and positioning, and when its Stop event fires. The fixture
 * writes a half-second tone movie once per suite and skips its tests when that fails. It also
 * turns on silent playback, so time moves only through AdvanceSilentPlayback. An end that is due
 * becomes a Stop event only when DoEvents turns the loop, and OnStop counts those events in
 * m_stops.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <fstream>
#include <sstream>

#include "support/ToneMovie.h"
#include "framework/Dispatch.h"
#include "framework/FolderItem.h"
#include "framework/Movie.h"
#include "framework/MoviePlayer.h"
#include "framework/Runtime.h"
#include "framework/Window.h"
#include "support/MovieBytes.h"

namespace {

// Movies play silently on the clock the tests move (AdvanceSilentPlayback): every end comes through
// the event loop, as the sound output's end-of-media notice does.
class MoviePlayerTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // One movie is shared by every test in the suite. s_movie stays null when writing fails,
        // and SetUp turns that into a skip.
        s_dir = std::make_unique<QTemporaryDir>();
        const std::string path = s_dir->path().toStdString() + "/tone.mov";
        if (WriteToneMovie(path, 0.5))
            s_movie = FolderItem(path).OpenAsMovie();
    }
    static void TearDownTestSuite()
    {
        // The movie is released before the temporary folder holding its file is removed.
        s_movie.Reset();
        s_dir.reset();
    }

    void SetUp() override
    {
        if (!s_movie)
            GTEST_SKIP() << "no tone movie: is ffmpeg installed?";
        // Set for each test because the test without sound switches silent playback off and back
        // on.
        SetSilentPlaybackForTesting(true);
        m_player.SetMovie(s_movie);
        m_player.OnStop = [this] { ++m_stops; };
    }

    /// The clock moves on and the event loop turns once.
    static void Play(double seconds)
    {
        AdvanceSilentPlayback(seconds);
        DoEvents();
    }

    static inline std::unique_ptr<QTemporaryDir> s_dir;
    static inline Ref<Movie> s_movie;
    // Declared before m_player, which is built from it, because members are initialised in
    // declaration order.
    Window m_window{"TestWindow"};
    MoviePlayer m_player{m_window, "Player"};
    int m_stops = 0;
};

} // namespace

TEST(MoviePlayer, WithoutAMovieStopFollowsOnTheNextTurnOfTheLoop)
{
    Window window("TestWindow");
    MoviePlayer player(window, "Player");
    int stops = 0;
    player.OnStop = [&] { ++stops; };
    // Without a movie nothing plays, yet exactly one Stop arrives, on the next DoEvents and not
    // during Play.
    player.Play();
    EXPECT_EQ(stops, 0) << "not inside Play";
    EXPECT_FALSE(player.IsPlaying());
    DoEvents();
    EXPECT_EQ(stops, 1);
    DoEvents();
    EXPECT_EQ(stops, 1);
}

TEST(MoviePlayer, AMovieWithoutSoundThatPlaysEndsOnTheNextTurnOfTheLoop)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/learnTime.mov";
    SoundMovie bytes;
    // A rate of 44100 gives a movie that opens but has no sound, so Play ends on the next turn
    // whether playback is silent or real, and the position stays at 0.
    bytes.rate = 44100;
    bytes.chunks = {{1, 2, 3}};
    std::ofstream(path, std::ios::binary) << bytes.Bytes();
    const Ref<Movie> movie = FolderItem(path).OpenAsMovie();
    ASSERT_TRUE(movie);
    for (bool silent : {true, false}) {
        SCOPED_TRACE(silent ? "kept silent" : "played for real");
        SetSilentPlaybackForTesting(silent);
        Window window("TestWindow");
        MoviePlayer player(window, "Player");
        player.SetMovie(movie);
        int stops = 0;
        player.OnStop = [&] { ++stops; };
        player.Play();
        EXPECT_FALSE(player.IsPlaying());
        DoEvents();
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(player.Position(), 0.0);
    }
    // Restores silent playback for the tests that follow.
    SetSilentPlaybackForTesting(true);
}

TEST(MoviePlayer, AFailingStopHandlerIsReportedUnderItsEventName)
{
    std::ostringstream report;
    // Captures the report, and resets the stream and counts afterwards so no other test sees them.
    SetUnhandledExceptionStream(&report);
    ResetUnhandledExceptions();
    Window window("TestWindow");
    MoviePlayer player(window, "Player");
    player.OnStop = [] { throw NilObjectException(); };
    player.Play();
    DoEvents();
    // The event is named from the window, the control and "Stop", and the exception is counted by
    // its type name.
    EXPECT_EQ(UnhandledExceptionCount("NilObjectException", "TestWindow.Player.Stop"), 1);
    SetUnhandledExceptionStream(nullptr);
    ResetUnhandledExceptions();
}

TEST_F(MoviePlayerTest, PlaysToTheEndThenStopMayStartTheNextMovie)
{
    m_player.OnStop = [this] {
        if (++m_stops == 1) { // a chain of prompts: the next one starts from the Stop event
            m_player.SetMovie(s_movie);
            m_player.Play();
        }
    };
    m_player.Play();
    Play(0.3);
    EXPECT_TRUE(m_player.IsPlaying());
    EXPECT_NEAR(m_player.Position(), 0.3, 1e-9);
    EXPECT_EQ(m_stops, 0) << "not before the end";

    // Time reaches 0.3 + 0.5, past the 0.5 s end, so the Stop event fires on this turn of the
    // loop.
    Play(s_movie->Duration()); // past the end
    EXPECT_EQ(m_stops, 1);
    EXPECT_TRUE(m_player.IsPlaying()) << "the next movie plays";
    // The Play inside OnStop started the same movie again from 0.
    EXPECT_EQ(m_player.Position(), 0.0);

    Play(s_movie->Duration());
    EXPECT_EQ(m_stops, 2);
    EXPECT_FALSE(m_player.IsPlaying());
    // After a natural end with nothing restarted, the position rests at the duration.
    EXPECT_EQ(m_player.Position(), s_movie->Duration());
}

TEST_F(MoviePlayerTest, StopPausesWithoutAnEventAndPlayResumes)
{
    m_player.Play();
    Play(0.2);
    m_player.Stop();
    EXPECT_FALSE(m_player.IsPlaying());
    // Time that passes while stopped neither moves the position nor reaches the end.
    Play(1.0); // longer than what was left to play
    EXPECT_EQ(m_stops, 0);
    EXPECT_NEAR(m_player.Position(), 0.2, 1e-9);

    m_player.Play();
    Play(0.2);
    EXPECT_EQ(m_stops, 0);
    EXPECT_NEAR(m_player.Position(), 0.4, 1e-9) << "resumed where it paused";
    Play(s_movie->Duration());
    EXPECT_EQ(m_stops, 1);
}

TEST_F(MoviePlayerTest, StopAfterTheEndIsDueButBeforeItsEventRaisesNone)
{
    m_player.Play();
    AdvanceSilentPlayback(1.0); // the end is due; its event waits for the loop
    // Stopping before the loop turns drops the Stop event that was already due.
    m_player.Stop();
    DoEvents();
    EXPECT_EQ(m_stops, 0);
    EXPECT_FALSE(m_player.IsPlaying());
}

TEST_F(MoviePlayerTest, AMovieAtItsEndPlaysAgainFromTheStart)
{
    // Play at the very end rewinds to 0 instead of ending at once.
    m_player.SetPosition(s_movie->Duration());
    m_player.Play();
    EXPECT_TRUE(m_player.IsPlaying());
    EXPECT_EQ(m_player.Position(), 0.0);
    Play(0.25);
    EXPECT_NEAR(m_player.Position(), 0.25, 1e-9);
    EXPECT_EQ(m_stops, 0);
}

TEST_F(MoviePlayerTest, PositionStaysWithinTheMovieAndANewMovieRewinds)
{
    struct Case {
        const char* name;
        // Positions are clamped to 0 through the movie's duration. The tolerance of 0.01 allows
        // for the encoded tone lasting close to, but not exactly, 0.5 s.
        double set, expected;
    } cases[] = {
        {"before the start", -1.0, 0.0},
        {"inside", 0.25, 0.25},
        {"at the end", 0.5, 0.5},
        {"past the end", 99.0, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_player.SetPosition(c.set);
        EXPECT_NEAR(m_player.Position(), c.expected, 0.01);
    }
    // Setting a movie, even the same one, rewinds it and leaves it stopped.
    m_player.SetMovie(s_movie);
    EXPECT_EQ(m_player.Position(), 0.0);
    EXPECT_FALSE(m_player.IsPlaying());
}
