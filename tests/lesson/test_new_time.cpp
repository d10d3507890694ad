/*
 * Drives the New Time step of the quiz and checks what each deal leaves: the dealt row, the shown
 * hour and minute, the queued spoken time, the morning/afternoon toggle and the remaining list.
 * SpokenTimeOfShown maps a shown time back to a recording number without asking the window, so
 * each test can check that the queued recording says the time shown. NewTimeTest ends the current
 * question before each ask, because asking while a question plays deals nothing.
 * ExpectQuestionAsked holds the button and player state that every way of asking must leave.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "QuizTest.h"
#include "framework/MoviePlayer.h"
#include "media/Assets.h"

namespace {
// The number of the recording that says the shown time. Each half of the day runs 1:05 to 1:55, then
// 1:00, then 2:00, 2:05 ... 12:55; the afternoon's recordings follow the morning's 144 and its hours
// show as 13 to 24.
int SpokenTimeOfShown(const std::string& hour, const std::string& minute)
{
    // Worked: 1:05 gives row 0, 1:55 row 10, 1:00 row 11, 2:00 row 12 and 12:55 row 143; 13:00 is
    // half-day hour 1, so row 11, plus 144, giving 155.
    const int h = std::stoi(hour), m = std::stoi(minute);
    const bool afternoon = h > 12;
    const int halfDayHour = afternoon ? h - 12 : h;
    const int row = halfDayHour == 1 ? (m == 0 ? 11 : m / 5 - 1) : (halfDayHour - 1) * 12 + m / 5;
    return row + (afternoon ? 144 : 0);
}

class NewTimeTest : public QuizTest {
protected:
    /// The spoken time of the current question ends, which gives the New Time buttons back.
    void EndQuestion() { End(*window->MoviePlayer1); }

    /// The recording to be spoken is the one that says the time shown.
    void ExpectSpokenTimeSaysTheShownTime()
    {
        const int hour = std::stoi(window->hour);
        // Hours outside 1 to 24 fall outside the mapping of SpokenTimeOfShown, so the comparison
        // below would mean nothing.
        ASSERT_TRUE(hour >= 1 && hour <= 24) << window->hour;
        EXPECT_EQ(window->MoviePlayer1->Movie(), SpokenTime(SpokenTimeOfShown(window->hour, window->minute)))
            << window->hour << ":" << window->minute;
    }

    /// The state a question leaves, whatever started it.
    void ExpectQuestionAsked()
    {
        EXPECT_TRUE(window->SpeakTheTimeButton->Enabled());
        EXPECT_FALSE(window->NewTimeButtonSmall->Enabled());
        EXPECT_FALSE(window->NewTimeButtonLarge->Enabled());
        EXPECT_FALSE(window->NewTimeFlashing);
        EXPECT_TRUE(window->SpeakTimeFlashing);
        EXPECT_FALSE(window->MoviePlayer1Playing);
        EXPECT_TRUE(window->QuestionPlayer->IsPlaying());
    }
};
}

TEST_F(NewTimeTest, ShowsTheDealtRowInTheMorningOrTheAfternoon)
{
    struct Case {
        const char* name;
        std::int32_t row;
        bool afternoon;
        const char* hour;
        const char* minute;
        std::size_t spokenTime;
    } cases[] = {
        {"five past one", 0, false, "1", "5", 0},
        {"one o'clock", 11, false, "1", "0", 11},
        {"thirteen o'clock", 11, true, "13", "0", 155},
        {"twelve fifty-five", 143, false, "12", "55", 143},
        {"noon's row after noon", 132, true, "24", "0", 276},
        {"last row after noon", 143, true, "24", "55", 287},
    };
    StartQuiz();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ending the question first enables New Time. The list is then set so that the deal can
        // only take c.row, which leaves only the bound 144, as the last check expects.
        EndQuestion();
        window->numArray = {c.row, 144}; // the one position below the upper bound
        window->alternate = c.afternoon;
        ASSERT_TRUE(window->ChooseMenuItem("TimeNewTime"));
        EXPECT_EQ(window->count, c.row);
        EXPECT_EQ(window->hour, c.hour);
        EXPECT_EQ(window->minute, c.minute);
        EXPECT_EQ(window->MoviePlayer1->Movie(), SpokenTime(static_cast<int>(c.spokenTime)));
        EXPECT_FALSE(window->MoviePlayer1->Movie().IsNil());
        // Each deal flips alternate, so the next question falls in the other half of the day.
        EXPECT_EQ(window->alternate, !c.afternoon);
        EXPECT_EQ(window->numArray, std::vector<std::int32_t>{144});
    }
}

TEST_F(NewTimeTest, EveryWayOfAskingAsksOneQuestion)
{
    struct Case {
        const char* name;
        bool lessComplex;
        // Captureless lambdas convert to this plain function pointer, so each case's way of asking
        // fits in the table.
        void (*ask)(class Window1&);
    } cases[] = {
        {"small button", false, [](class Window1& w) { w.NewTimeButtonSmall->Push(); }},
        {"menu, more complex", false, [](class Window1& w) { EXPECT_TRUE(w.ChooseMenuItem("TimeNewTime")); }},
        {"large button", true, [](class Window1& w) { w.NewTimeButtonLarge->Push(); }},
        // The small button is hidden here and is pushed all the same.
        {"menu, less complex", true, [](class Window1& w) { EXPECT_TRUE(w.ChooseMenuItem("TimeNewTime")); }},
    };
    StartQuiz();
    ExpectQuestionAsked();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseInterface(c.lessComplex);
        const std::size_t left = window->numArray.size();
        // The question from StartQuiz or from the previous case is still playing, so this first
        // ask must deal nothing.
        c.ask(*window);
        EXPECT_EQ(window->numArray.size(), left) << "nothing is dealt while the New Time buttons are off";

        EndQuestion();
        // Read before asking: a false alternate means the next deal shows a morning hour, 12 or
        // below.
        const bool morning = !window->alternate;
        c.ask(*window);
        ExpectQuestionAsked();
        EXPECT_EQ(window->numArray.size(), left - 1);
        EXPECT_EQ(std::stoi(window->hour) > 12, !morning);
        ExpectSpokenTimeSaysTheShownTime();
    }
}

TEST_F(NewTimeTest, AFullListDealsEveryRowOnceThenRefillsAndAsksAgain)
{
    StartQuiz(); // the first deal
    std::set<std::int32_t> rows{window->count};
    std::set<Movie*> questions{window->QuestionPlayer->Movie().get()};
    std::vector<bool> afternoons{std::stoi(window->hour) > 12};
    std::set<int> shownHalfDayTimes{SpokenTimeOfShown(window->hour, window->minute) % 144};
    // StartQuiz already dealt question 1, so 143 more asks empty the list of rows down to its
    // bound.
    for (int question = 2; question <= 144; ++question) {
        EndQuestion();
        ASSERT_TRUE(window->ChooseMenuItem("TimeNewTime"));
        rows.insert(window->count);
        questions.insert(window->QuestionPlayer->Movie().get());
        afternoons.push_back(std::stoi(window->hour) > 12);
        shownHalfDayTimes.insert(SpokenTimeOfShown(window->hour, window->minute) % 144);
        ExpectSpokenTimeSaysTheShownTime();
    }
    EXPECT_EQ(rows.size(), 144u);
    EXPECT_EQ(shownHalfDayTimes.size(), 144u) << "every time of the half-day is shown once";
    EXPECT_EQ(*rows.begin(), 0);
    EXPECT_EQ(*rows.rbegin(), 143);
    EXPECT_EQ(window->numArray, std::vector<std::int32_t>{144});
    // Questions alternate, starting with a morning one: even indexes (odd-numbered questions) are
    // in the morning, and odd indexes are in the afternoon.
    for (std::size_t i = 0; i < afternoons.size(); ++i)
        ASSERT_EQ(afternoons[i], i % 2 == 1) << "question " << i + 1;
    // Truncation never reaches the sixth question.
    std::set<Movie*> firstFive;
    for (int q = 0; q < 5; ++q)
        firstFive.insert(window->QuestionArray[q].get());
    EXPECT_EQ(questions, firstFive);

    // The run that finds the list out refills it and pushes its button; one question is asked.
    EndQuestion();
    // With only the bound left, this ask refills the list and deals from it. The bound is again
    // the last entry, and the dealt row is below 144.
    ASSERT_TRUE(window->ChooseMenuItem("TimeNewTime"));
    EXPECT_EQ(window->numArray.size(), 144u);
    EXPECT_EQ(window->numArray.back(), 144);
    EXPECT_LT(window->count, 144);
    EXPECT_TRUE(window->alternate) << "the 145th question is in the morning";
    ExpectQuestionAsked();
}

TEST_F(NewTimeTest, SilencesThePromptToPressNewTime)
{
    StartQuiz();
    EndQuestion();
    ASSERT_TRUE(window->PTNWBPlayer->IsPlaying());
    window->NewTimeButtonLarge->Push();
    EXPECT_FALSE(window->PTNWBPlayer->IsPlaying());
    EXPECT_EQ(window->PTNWBPlayer->Position(), 0.0);
}
