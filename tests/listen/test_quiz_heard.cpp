#include <gtest/gtest.h>

#include "QuizTest.h"
#include "framework/Movie.h"
#include "framework/MoviePlayer.h"
#include "listen/SoundRecorder.h"

namespace {
constexpr int kRounds = 6;
constexpr double kLatency = 0.3; // for the last of a recording's sound to reach the monitor

// The quiz with its real recordings played through the test sound server.
class QuizHeardTest : public QuizTest {
protected:
    void SetUp() override
    {
        QuizTest::SetUp();
        std::string error;
        ASSERT_TRUE(m_recorder.Start(error)) << error;
        SetSilentPlaybackForTesting(false);
    }

    /// Waits while `player` plays its recording, then checks that it was heard for most of its length.
    void ExpectHeard(MoviePlayer& player, const char* what)
    {
        SCOPED_TRACE(what);
        const double from = m_recorder.Now();
        const double duration = player.Movie()->Duration();
        ASSERT_TRUE(player.IsPlaying()) << "not started";
        ASSERT_TRUE(WaitFor(m_recorder, [&] { return !player.IsPlaying(); }, duration + 3)) << "no end";
        Listen(m_recorder, kLatency);
        // Speech has its pauses; a silent play leaves at most the tail of the one before.
        EXPECT_GT(m_recorder.SoundTime(from, m_recorder.Now()), duration * 0.35)
            << "heard from " << from << " s for a recording of " << duration << " s";
    }

    SoundRecorder m_recorder;
};
}

TEST_F(QuizHeardTest, EveryQuestionSpokenTimeAndPromptIsHeardForSixRounds)
{
    StartQuiz();
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        if (round > 1)
            window->NewTimeButtonLarge->Push();
        ASSERT_NO_FATAL_FAILURE(ExpectHeard(*window->QuestionPlayer, "the question"));
        ASSERT_NO_FATAL_FAILURE(ExpectHeard(*window->PTSTTBplayer, "press Speak The Time"));
        window->SpeakTheTimeButtonLarge->Push();
        ASSERT_NO_FATAL_FAILURE(ExpectHeard(*window->MoviePlayer1, "the time"));
        ASSERT_NO_FATAL_FAILURE(ExpectHeard(*window->PTNWBPlayer, "press New Time"));
        ASSERT_TRUE(window->NewTimeButtonLarge->Enabled());
    }
}
