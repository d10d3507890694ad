#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sstream>

#include "support/ToneMovie.h"
#include "framework/Dispatch.h"
#include "framework/FolderItem.h"
#include "framework/Movie.h"
#include "framework/MoviePlayer.h"
#include "framework/Runtime.h"
#include "framework/Window.h"

namespace {

// Where there is no audio device the movie plays silently in real time, so the waits stay short:
// every test starts just before the end of a half-second tone.
constexpr int kDeadlineMs = 2000;

class MoviePlayerTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = std::make_unique<QTemporaryDir>();
        const std::string path = s_dir->path().toStdString() + "/tone.mov";
        if (WriteToneMovie(path, 0.5))
            s_movie = FolderItem(path).OpenAsMovie();
    }
    static void TearDownTestSuite()
    {
        s_movie.Reset();
        s_dir.reset();
    }

    void SetUp() override
    {
        if (!s_movie)
            GTEST_SKIP() << "no tone movie: is ffmpeg installed?";
        m_player.SetMovie(s_movie);
        m_player.OnStop = [this] { ++m_stops; };
    }

    double NearTheEnd() const { return s_movie->Duration() - 0.05; }

    static inline std::unique_ptr<QTemporaryDir> s_dir;
    static inline Ref<Movie> s_movie;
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
    player.Play();
    EXPECT_EQ(stops, 0) << "not inside Play";
    EXPECT_FALSE(player.IsPlaying());
    DoEvents();
    EXPECT_EQ(stops, 1);
    DoEvents();
    EXPECT_EQ(stops, 1);
}

TEST(MoviePlayer, AFailingStopHandlerIsReportedUnderItsEventName)
{
    std::ostringstream report;
    SetUnhandledExceptionStream(&report);
    ResetUnhandledExceptions();
    Window window("TestWindow");
    MoviePlayer player(window, "Player");
    player.OnStop = [] { throw NilObjectException(); };
    player.Play();
    DoEvents();
    EXPECT_EQ(UnhandledExceptionCount("NilObjectException", "TestWindow.Player.Stop"), 1);
    SetUnhandledExceptionStream(nullptr);
    ResetUnhandledExceptions();
}

TEST_F(MoviePlayerTest, PlaysToTheEndThenStopMayStartTheNextMovie)
{
    m_player.OnStop = [this] {
        if (++m_stops == 1) { // a chain of prompts: the next one starts from the Stop event
            m_player.SetMovie(s_movie);
            m_player.SetPosition(NearTheEnd());
            m_player.Play();
        }
    };
    m_player.SetPosition(NearTheEnd());
    m_player.Play();
    EXPECT_TRUE(m_player.IsPlaying());
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_stops == 2; }, kDeadlineMs));
    EXPECT_FALSE(m_player.IsPlaying());
    EXPECT_NEAR(m_player.Position(), s_movie->Duration(), 0.05);
}

TEST_F(MoviePlayerTest, StopPausesWithoutAnEventAndPlayResumes)
{
    m_player.SetPosition(NearTheEnd());
    m_player.Play();
    m_player.Stop();
    const double paused = m_player.Position();
    EXPECT_FALSE(m_player.IsPlaying());
    QTest::qWait(100); // longer than what was left to play
    EXPECT_EQ(m_stops, 0);
    EXPECT_DOUBLE_EQ(m_player.Position(), paused);

    m_player.Play();
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_stops == 1; }, kDeadlineMs));
}

TEST_F(MoviePlayerTest, AMovieAtItsEndPlaysAgainFromTheStart)
{
    m_player.SetPosition(s_movie->Duration());
    m_player.Play();
    EXPECT_TRUE(m_player.IsPlaying());
    EXPECT_LT(m_player.Position(), 0.25);
    m_player.Stop();
}

TEST_F(MoviePlayerTest, PositionStaysWithinTheMovieAndANewMovieRewinds)
{
    struct Case {
        const char* name;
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
    m_player.SetMovie(s_movie);
    EXPECT_EQ(m_player.Position(), 0.0);
    EXPECT_FALSE(m_player.IsPlaying());
}
