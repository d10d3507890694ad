/*
 * Checks the switch between the time-of-day clock and the telling-the-time quiz, made with the
 * mode bevel button or with the two menu items. ExpectMode reads every field, caption, title,
 * check mark and button state a switch writes. The tests chain cases on one window, so each starts
 * from the mode the last one left. They check how a switch deals a question from numArray, sets
 * the flashing flags, and leaves the introduction, question and spoken-time players playing or
 * stopped.
 */
#include <gtest/gtest.h>

#include <functional>

#include "QuizTest.h"
#include "framework/MoviePlayer.h"
#include "framework/Timer.h"

namespace {
class ModeSwitchTest : public QuizTest {
protected:
    /// Everything a switch writes, in both modes.
    void ExpectMode(bool timeOfDay)
    {
        EXPECT_EQ(window->IsClock, timeOfDay);
        EXPECT_EQ(window->BevelButton1->Caption(), timeOfDay ? "Tell The Time" : "Display Time of Day");
        EXPECT_EQ(window->Title(), timeOfDay ? "Horavel: Time of Day..." : "Horavel: Learn to Tell The Time...");
        EXPECT_EQ(window->DisplayTimeofDayTOD()->Checked(), timeOfDay);
        EXPECT_EQ(window->DisplayTellTheTime()->Checked(), !timeOfDay);
        EXPECT_EQ(window->SpeakTheTimeButton->Enabled(), !timeOfDay);
        EXPECT_EQ(window->SpeakTheTimeButtonLarge->Enabled(), !timeOfDay);
        // A question has just been asked in the quiz, so New Time is off in both modes.
        EXPECT_FALSE(window->NewTimeButtonSmall->Enabled());
        EXPECT_FALSE(window->NewTimeButtonLarge->Enabled());
    }
};
}

TEST_F(ModeSwitchTest, ButtonAndMenuSwitchAndTheQuizStartsAtOnce)
{
    struct Case {
        const char* name;
        std::function<void(class Window1&)> choose;
        bool timeOfDay;
        bool asks;          // a new question is dealt
        bool flagsAfter;    // the lesson's frame flags afterwards
    } cases[] = {
        {"button to the quiz", [](class Window1& w) { w.BevelButton1->Choose(); }, false, true, true},
        {"button to the time of day", [](class Window1& w) { w.BevelButton1->Choose(); }, true, false, false},
        {"menu to the quiz", [](class Window1& w) { EXPECT_TRUE(w.ChooseMenuItem("DisplayTellTheTime")); }, false,
         true, true},
        {"menu to the quiz again", [](class Window1& w) { EXPECT_TRUE(w.ChooseMenuItem("DisplayTellTheTime")); },
         false, true, true},
        {"menu to the time of day keeps the flags",
         [](class Window1& w) { EXPECT_TRUE(w.ChooseMenuItem("DisplayTimeofDayTOD")); }, true, false, true},
        {"menu to the time of day again",
         [](class Window1& w) { EXPECT_TRUE(w.ChooseMenuItem("DisplayTimeofDayTOD")); }, true, false, true},
    };
    // Both interfaces run the same six cases in order, each starting in the mode the previous case
    // left.
    for (bool lessComplex : {true, false}) {
        UseInterface(lessComplex);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (lessComplex ? ", less complex" : ", more complex"));
            // Set before each case so the check below can see whether the switch clears it.
            window->NewTimeFlashing = true; // as the end of a spoken time leaves it
            const auto left = window->numArray.size();
            c.choose(*window);
            ExpectMode(c.timeOfDay);
            // A switch to the quiz deals one question, taking one entry from numArray; a switch to
            // the time of day leaves it as it was.
            EXPECT_EQ(window->numArray.size(), c.asks ? left - 1 : left);
            EXPECT_EQ(window->SpeakTimeFlashing, c.flagsAfter);
            // Dealing a question clears NewTimeFlashing; otherwise it ends as the case's
            // flagsAfter.
            EXPECT_EQ(window->NewTimeFlashing, c.asks ? false : c.flagsAfter);
        }
    }
}

TEST_F(ModeSwitchTest, OnlyTheModeButtonCutsTheIntroductionShort)
{
    struct Case {
        const char* name;
        std::function<void(class Window1&)> toQuiz;
        bool introPlaysOn;
    } cases[] = {
        {"menu", [](class Window1& w) { EXPECT_TRUE(w.ChooseMenuItem("DisplayTellTheTime")); }, true},
        {"button", [](class Window1& w) { w.BevelButton1->Choose(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->MoviePlayer2->Play();
        c.toQuiz(*window);
        // Only the menu lets the introduction in MoviePlayer2 go on; either way the question
        // starts playing.
        EXPECT_EQ(window->MoviePlayer2->IsPlaying(), c.introPlaysOn);
        EXPECT_TRUE(window->QuestionPlayer->IsPlaying());
        // Back to the time of day so the next case starts from it again.
        window->ChooseMenuItem("DisplayTimeofDayTOD");
    }
}

TEST_F(ModeSwitchTest, TheFirstSwitchGivesTheTimeOfDayTitleItsDots)
{
    struct Case {
        const char* name;
        std::function<void(class Window1&)> choose;
    } cases[] = {
        {"the button there and back",
         [](class Window1& w) {
             w.BevelButton1->Choose();
             w.BevelButton1->Choose();
         }},
        {"Time of Day from the menu while the time of day shows",
         [](class Window1& w) { EXPECT_TRUE(w.ChooseMenuItem("DisplayTimeofDayTOD")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the title without the dots before each case.
        window->SetTitle("Horavel: Time of Day"); // as the window opens
        // The first case goes to the quiz and back, the second chooses Time of Day while it
        // already shows; both must leave the dotted title.
        c.choose(*window);
        EXPECT_EQ(window->Title(), "Horavel: Time of Day...");
        EXPECT_TRUE(window->IsClock);
    }
}

// The switch changes what the clock shows; the recording that was speaking finishes.
TEST_F(ModeSwitchTest, ASwitchToTheTimeOfDayLetsTheRecordingPlayOn)
{
    struct Case {
        const char* name;
        bool spokenTime; ///< the time is being spoken, else the question
        bool byMenu;
    } cases[] = {{"question, button", false, false},
                 {"question, menu", false, true},
                 {"spoken time, button", true, false},
                 {"spoken time, menu", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartQuiz();
        // Pushing the large Speak the Time button makes the case follow MoviePlayer1 instead of
        // the question player.
        if (c.spokenTime)
            window->SpeakTheTimeButtonLarge->Push();
        MoviePlayer& playing = c.spokenTime ? *window->MoviePlayer1 : *window->QuestionPlayer;
        ASSERT_TRUE(playing.IsPlaying());
        if (c.byMenu)
            EXPECT_TRUE(window->ChooseMenuItem("DisplayTimeofDayTOD"));
        else
            window->BevelButton1->Choose();
        ASSERT_TRUE(window->IsClock);
        EXPECT_TRUE(playing.IsPlaying());
        // Ends the recording before the next case starts the quiz again.
        End(playing);
    }
}
