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
    }
    void TearDown() override
    {
        QuizTest::TearDown();
        CloseSoundOutput();
        unsetenv("PULSE_SERVER");
    }

    static void ExpectItsOwnLength(MoviePlayer& player, const char* what)
    {
        SCOPED_TRACE(what);
        ASSERT_TRUE(player.IsPlaying()) << "not started";
        const double length = player.Movie()->Duration();
        // The end comes no sooner than the length; how much later depends on how soon a busy machine
        // lets the event loop run, so past the length only a play that never ends fails.
        QElapsedTimer timer;
        timer.start();
        while (player.IsPlaying() && timer.elapsed() < length * 1000 + kHangMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double took = double(timer.nsecsElapsed()) / 1e9;
        ASSERT_FALSE(player.IsPlaying()) << "no end after " << took << " s; the recording is " << length << " s";
        EXPECT_GE(took, length - 0.01) << "ended before its samples were played";
        EXPECT_FALSE(SoundOutputIsLive());
    }
};
}

TEST_F(QuizWithoutSoundTest, ARoundTakesEachRecordingsOwnLength)
{
    StartQuiz();
    ASSERT_NO_FATAL_FAILURE(ExpectItsOwnLength(*window->QuestionPlayer, "the question"));
    ASSERT_NO_FATAL_FAILURE(ExpectItsOwnLength(*window->PTSTTBplayer, "press Speak The Time"));
    window->SpeakTheTimeButtonLarge->Push();
    ASSERT_NO_FATAL_FAILURE(ExpectItsOwnLength(*window->MoviePlayer1, "the time"));
    ASSERT_NO_FATAL_FAILURE(ExpectItsOwnLength(*window->PTNWBPlayer, "press New Time"));
    EXPECT_TRUE(window->NewTimeButtonLarge->Enabled());
}
