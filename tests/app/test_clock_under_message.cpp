/*
 * Checks that the clock keeps ticking while the modal message box of a failed save is open. A
 * zero-delay QTimer looks at the active modal widget on each turn of the box's event loop. On the
 * second turn it records the box's text and the time shown, then moves the fake clock on by seven
 * seconds. On the sixth turn it records the time again and closes the box, which lets Close
 * return.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdlib>
#include <string>

#include "app/App.h"
#include "clock/Window1.h"
#include "framework/Date.h"
#include "framework/MsgBox.h"
#include "support/ProgramFixture.h"

using ClockUnderMessageTest = ProgramFixture;

TEST_F(ClockUnderMessageTest, TheClockKeepsTimeWhileTheSaveFailureIsShown)
{
    CreateApp();
    auto window = Window1();
    App()->Event_Open();
    ASSERT_TRUE(window->IsClock);
    Date::Fields now{2024, 5, 1, 10, 15, 0};
    Date::SetClockSource([&] { return now; });
    window->Timer1->SetPeriod(0); // the tick comes due on every turn of the box's loop
    setenv("XDG_CONFIG_HOME", "/proc", 1); // read-only even for root: the save fails
    // With no recorder set, the failure has to come up as a real QMessageBox for the timer to
    // find.
    SetMsgBoxRecorder(nullptr);

    auto shown = [&] { return window->hour + ":" + window->minute + ":" + window->second; };
    std::string boxText, atOpen, later;
    int turns = 0;
    QTimer turn;
    QObject::connect(&turn, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        ++turns;
        if (turns == 2) {
            boxText = box->text().toStdString();
            atOpen = shown();
            now.second = 7;
        } else if (turns == 6) {
            later = shown();
            box->close();
        }
    });
    turn.start(0);
    window->Close(); // the close saves, and the save shows its failure

    EXPECT_EQ(turns, 6);
    EXPECT_EQ(boxText, "Unable to write prefs file!");
    EXPECT_EQ(atOpen, "10:15:00");
    EXPECT_EQ(later, "10:15:07") << "the clock moved on under the box";
}
