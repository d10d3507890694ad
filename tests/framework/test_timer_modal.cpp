#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "framework/MsgBox.h"
#include "framework/Runtime.h"
#include "framework/Timer.h"
#include "framework/Window.h"

TEST(Timer, AOneShotDueWhileAModalBoxIsOpenFiresOnceWhenTheActionEnds)
{
    Window window("TimerWindow");
    Timer saving(window, "Saving"), oneShot(window, "OneShot"), repeating(window, "Repeating");
    int oneShotFired = 0;
    int repeatingFired = 0;
    oneShot.OnAction = [&] { ++oneShotFired; };
    repeating.OnAction = [&] { ++repeatingFired; };
    saving.OnAction = [&] {
        oneShot.SetPeriod(0);
        oneShot.SetMode(1);
        repeating.SetPeriod(0);
        repeating.SetMode(2);
        // The box is dismissed after a few turns of its own loop, each of which finds both timers due.
        int turns = 0;
        QTimer dismiss;
        QObject::connect(&dismiss, &QTimer::timeout, [&] {
            if (QWidget* box = QApplication::activeModalWidget(); box && ++turns == 5)
                box->close();
        });
        dismiss.start(0);
        MsgBox("Unable to write prefs file!");
        EXPECT_EQ(turns, 5);
        EXPECT_EQ(oneShotFired, 0) << "no action runs inside another";
        EXPECT_EQ(repeatingFired, 0);
        repeating.SetMode(0);
    };
    SetMsgBoxRecorder(nullptr);
    saving.Fire();
    EXPECT_EQ(oneShot.Mode(), 1) << "it waits for the loop";
    DoEvents();
    DoEvents();
    EXPECT_EQ(oneShotFired, 1);
    EXPECT_EQ(oneShot.Mode(), 0);
    EXPECT_EQ(repeatingFired, 0) << "a repeating timer skips the missed turns";
}
