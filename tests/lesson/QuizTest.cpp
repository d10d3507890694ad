/*
 * Sets up the quiz fixture: it seeds the random source, creates the app, keeps its main window and
 * raises Open, then offers helpers for ending playback, picking an interface and starting the
 * quiz.
 */
#include "QuizTest.h"

#include "app/App.h"
#include "framework/MoviePlayer.h"
#include "framework/Random.h"

void QuizTest::SetUp()
{
    ProgramFixture::SetUp();
    SeedRnd(20240501);
    CreateApp();
    window = Window1();
    App()->Event_Open();
}

void QuizTest::End(MoviePlayer& player)
{
    player.Stop();
    player.playbackEnded();
}

void QuizTest::UseInterface(bool lessComplex)
{
    window->ChooseMenuItem(lessComplex ? "InterfaceLess" : "InterfaceMore");
    ASSERT_EQ(window->HasComplexInterface, lessComplex);
}

void QuizTest::StartQuiz() { ASSERT_TRUE(window->ChooseMenuItem("DisplayTellTheTime")); }
