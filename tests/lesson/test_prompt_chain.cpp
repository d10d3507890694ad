/*
 * Follows the chain of prompts around one quiz question: the question, the Speak The Time prompt,
 * the spoken time, and then the New Time prompt with the New Time buttons enabled. The tests push
 * buttons or choose menu items on the shared test window and use End to step the chain along. They
 * check which players play, which are stopped and rewound, and which flags flash. They also cover
 * cutting the question short, repeating the spoken time, switching to the time of day mid-chain,
 * and the introduction that Timer2 starts.
 */
#include <gtest/gtest.h>

#include "QuizTest.h"
#include "framework/MoviePlayer.h"
#include "framework/Timer.h"

namespace {
class PromptChainTest : public QuizTest {
protected:
    // A stopped player must also be back at position 0, so that its next play starts from the
    // beginning.
    void ExpectSilentAndRewound(MoviePlayer& player)
    {
        SCOPED_TRACE(player.Name());
        EXPECT_FALSE(player.IsPlaying());
        EXPECT_EQ(player.Position(), 0.0);
    }
};
}

TEST_F(PromptChainTest, OneQuestionLeadsFromPromptToPrompt)
{
    StartQuiz();
    // Kept so the Speak The Time push can be shown to replay the time dealt by StartQuiz, not a
    // new one.
    Ref<Movie> spokenTime = window->MoviePlayer1->Movie();

    End(*window->QuestionPlayer);
    EXPECT_TRUE(window->PTSTTBplayer->IsPlaying()) << "press Speak The Time";
    EXPECT_TRUE(window->SpeakTimeFlashing);

    window->SpeakTheTimeButtonLarge->Push();
    EXPECT_TRUE(window->MoviePlayer1Playing);
    ExpectSilentAndRewound(*window->QuestionPlayer);
    ExpectSilentAndRewound(*window->PTSTTBplayer);
    EXPECT_TRUE(window->MoviePlayer1->IsPlaying());
    EXPECT_EQ(window->MoviePlayer1->Movie(), spokenTime);
    EXPECT_FALSE(window->NewTimeButtonLarge->Enabled());
    EXPECT_TRUE(window->SpeakTimeFlashing) << "the Speak The Time frames go on flashing";

    End(*window->MoviePlayer1);
    EXPECT_TRUE(window->NewTimeButtonSmall->Enabled());
    EXPECT_TRUE(window->NewTimeButtonLarge->Enabled());
    EXPECT_TRUE(window->NewTimeFlashing);
    EXPECT_TRUE(window->PTNWBPlayer->IsPlaying()) << "press New Time";
    EXPECT_TRUE(window->MoviePlayer1Playing) << "kept until the next New Time";
    EXPECT_TRUE(window->SpeakTheTimeButtonLarge->Enabled());
}

TEST_F(PromptChainTest, SpeakTheTimeDuringTheQuestionCutsItShortWithoutAPrompt)
{
    struct Case {
        const char* name;
        bool lessComplex;
        void (*speak)(class Window1&);
    } cases[] = {
        {"small button", false, [](class Window1& w) { w.SpeakTheTimeButton->Push(); }},
        {"menu, more complex", false, [](class Window1& w) { EXPECT_TRUE(w.ChooseMenuItem("TimeSpeakTheTime")); }},
        {"large button", true, [](class Window1& w) { w.SpeakTheTimeButtonLarge->Push(); }},
        // Pushes the hidden small button.
        {"menu, less complex", true, [](class Window1& w) { EXPECT_TRUE(w.ChooseMenuItem("TimeSpeakTheTime")); }},
    };
    // Each case starts its own quiz, so every way of speaking meets a question that is still
    // playing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseInterface(c.lessComplex);
        StartQuiz();
        ASSERT_TRUE(window->QuestionPlayer->IsPlaying());
        c.speak(*window);
        ExpectSilentAndRewound(*window->QuestionPlayer);
        EXPECT_TRUE(window->MoviePlayer1->IsPlaying());

        // A Stop event of the question that comes late finds the time asked for.
        window->QuestionPlayer->playbackEnded();
        EXPECT_FALSE(window->PTSTTBplayer->IsPlaying());
        EXPECT_TRUE(window->SpeakTimeFlashing);
        End(*window->MoviePlayer1);
    }
}

TEST_F(PromptChainTest, SpeakTheTimeAgainReplaysTheTimeAndItsEndingAgain)
{
    StartQuiz();
    window->SpeakTheTimeButtonLarge->Push();
    End(*window->MoviePlayer1);
    End(*window->PTNWBPlayer);

    ASSERT_TRUE(window->ChooseMenuItem("TimeSpeakTheTime"));
    EXPECT_TRUE(window->MoviePlayer1->IsPlaying());
    EXPECT_TRUE(window->NewTimeButtonLarge->Enabled()) << "no button changes";
    End(*window->MoviePlayer1);
    EXPECT_TRUE(window->PTNWBPlayer->IsPlaying());
}

TEST_F(PromptChainTest, InTheTimeOfDayTheChainGoesOnButNewTimeStaysOff)
{
    StartQuiz();
    window->BevelButton1->Choose(); // to the time of day while the question plays
    End(*window->QuestionPlayer);
    EXPECT_TRUE(window->SpeakTimeFlashing);
    EXPECT_TRUE(window->PTSTTBplayer->IsPlaying());
    // The menu item still reports true when the step it would start is off.
    ASSERT_TRUE(window->ChooseMenuItem("TimeSpeakTheTime"));
    EXPECT_FALSE(window->MoviePlayer1->IsPlaying()) << "Speak The Time is off in the time of day";

    // Switching back to the quiz before pushing, then away again while the time plays, checks the
    // state that is set when the time ends during the time of day.
    window->BevelButton1->Choose();
    window->SpeakTheTimeButtonLarge->Push();
    window->BevelButton1->Choose(); // to the time of day while the time is spoken
    End(*window->MoviePlayer1);
    EXPECT_TRUE(window->NewTimeFlashing);
    EXPECT_TRUE(window->PTNWBPlayer->IsPlaying());
    // Enabled here, New Time would ask about a clock that shows the time of day.
    EXPECT_FALSE(window->NewTimeButtonSmall->Enabled());
    EXPECT_FALSE(window->NewTimeButtonLarge->Enabled());
    const auto left = window->numArray.size();
    ASSERT_TRUE(window->ChooseMenuItem("TimeNewTime"));
    window->NewTimeButtonLarge->Push();
    EXPECT_EQ(window->numArray.size(), left);
}

TEST_F(PromptChainTest, TheIntroductionPlaysWhenTimer2FiresAndTheModeFrameFlashesFromThen)
{
    struct Case {
        const char* name;
        bool inTheQuiz;
    } cases[] = {{"in the time of day", false}, {"while the quiz is on", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case stays in the time of day with no question; the second starts a quiz so
        // the question can be seen to keep playing.
        if (c.inTheQuiz)
            StartQuiz();
        window->TellTheTimeFlashing = false;
        EXPECT_EQ(window->Timer2->Mode(), 0);
        // Timer2 is set to mode 1 by hand so that one Fire stands for its single shot; afterwards
        // its mode reads 0 again.
        window->Timer2->SetMode(1);
        window->Timer2->Fire();
        EXPECT_TRUE(window->TellTheTimeFlashing);
        EXPECT_TRUE(window->MoviePlayer2->IsPlaying());
        EXPECT_EQ(window->QuestionPlayer->IsPlaying(), c.inTheQuiz) << "the question plays on";
        EXPECT_EQ(window->Timer2->Mode(), 0) << "it fires once";

        window->BevelButton1->Choose();
        window->BevelButton1->Choose();
        EXPECT_TRUE(window->TellTheTimeFlashing) << "no switch clears it";
        End(*window->MoviePlayer2);
        // Both players are ended so that the next case starts with nothing playing; in the first
        // case the question never started.
        End(*window->QuestionPlayer);
    }
}
