#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdlib>

#include "QuizTest.h"
#include "framework/Movie.h"
#include "framework/MoviePlayer.h"
#include "framework/SoundOutput.h"
#include "support/Watchdog.h"

namespace {
// No sound server at all: the quiz goes on in real time on the event loop, each recording taking its
// own length, as on a machine without sound.
class QuizWithoutSoundTest : public QuizTest {
protected:
    void SetUp() override
    {
        CloseSoundOutput();
        setenv("PULSE_SERVER", "unix:/nonexistent/horavel/native", 1);
        QuizTest::SetUp();
        SetSilentPlaybackForTesting(false);
        m_clock.start();
    }
    void TearDown() override
    {
        QuizTest::TearDown();
        CloseSoundOutput();
        unsetenv("PULSE_SERVER");
    }

    /// The next play is started by something the test does after this moment.
    void StartsFromHere() { m_startsAfter = m_clock.nsecsElapsed(); }

    /// Plays out the player's recording, which started after m_startsAfter. A play its end starts begins
    /// in the turn of the loop that ends this one, so after the last look that still found this one playing.
    void ExpectItsOwnLength(MoviePlayer& player, const char* what)
    {
        SCOPED_TRACE(what);
        ASSERT_TRUE(player.IsPlaying()) << "not started";
        const double length = player.Movie()->Duration();
        const qint64 startedAfter = m_startsAfter;
        const auto since = [&](qint64 look) { return double(look - startedAfter) / 1e9; };
        // The end comes no sooner than the length; how much later depends on how soon a busy machine
        // lets the event loop run, so past the length only a play that never ends fails.
        qint64 look = m_clock.nsecsElapsed();
        while (player.IsPlaying() && since(look) < length + kHangMs / 1000.0) {
            m_startsAfter = look;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            look = m_clock.nsecsElapsed();
        }
        const double took = since(look);
        ASSERT_FALSE(player.IsPlaying()) << "no end after " << took << " s; the recording is " << length << " s";
        EXPECT_GE(took, length - 0.01) << "ended before its samples were played";
        EXPECT_FALSE(SoundOutputIsLive());
    }

    QElapsedTimer m_clock;
    qint64 m_startsAfter = 0;
};
}

TEST_F(QuizWithoutSoundTest, ARoundTakesEachRecordingsOwnLength)
{
    StartsFromHere();
    StartQuiz();
    ASSERT_NO_FATAL_FAILURE(ExpectItsOwnLength(*window->QuestionPlayer, "the question"));
    ASSERT_NO_FATAL_FAILURE(ExpectItsOwnLength(*window->PTSTTBplayer, "press Speak The Time"));
    StartsFromHere();
    window->SpeakTheTimeButtonLarge->Push();
    ASSERT_NO_FATAL_FAILURE(ExpectItsOwnLength(*window->MoviePlayer1, "the time"));
    ASSERT_NO_FATAL_FAILURE(ExpectItsOwnLength(*window->PTNWBPlayer, "press New Time"));
    EXPECT_TRUE(window->NewTimeButtonLarge->Enabled());
}
