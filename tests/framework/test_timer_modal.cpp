/*
 * Checks how Timer actions and close requests behave while a modal message box runs its own event
 * loop. ShowBoxFor opens the box through MsgBox and counts turns of that loop with a zero-period
 * QTimer, then closes the box after a set number of turns. The tests read counters captured by
 * timer actions. A repeating timer (mode 2) keeps ticking under the box, while a one-shot (mode 1)
 * and a SIGTERM close request wait until the box ends. No timer fires inside another timer's
 * running action.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <functional>

#include "framework/MsgBox.h"
#include "framework/Runtime.h"
#include "framework/Timer.h"
#include "framework/Window.h"

namespace {
// Shows a real message box and dismisses it after `turns` turns of its own loop; `eachTurn` runs on
// every turn while it is open.
void ShowBoxFor(int turns, const std::function<void()>& eachTurn = {})
{
    int seen = 0;
    QTimer dismiss;
    QObject::connect(&dismiss, &QTimer::timeout, [&] {
        // Turns with no modal widget up are not counted, so seen counts only turns spent inside
        // the box.
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        if (eachTurn)
            eachTurn();
        if (++seen == turns)
            box->close();
    });
    dismiss.start(0);
    // Blocks until the box closes. The QTimer and seen live on this frame, so the lambda's
    // references stay valid for as long as the box is open.
    MsgBox("Unable to write prefs file!");
    EXPECT_EQ(seen, turns) << "the box was dismissed by the test";
}

class TimerModalTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetRuntimeForTesting();
        SetMsgBoxRecorder(nullptr);
    }
    void TearDown() override { ResetRuntimeForTesting(); }
};
}

// The splash's timer repeats and reads the preferences from its action, which may show the box.
TEST_F(TimerModalTest, UnderAModalBoxRepeatingTimersGoOnAndOneShotsWaitForItsEnd)
{
    Window window("TimerWindow");
    Timer opener(window, "Opener"), oneShot(window, "OneShot"), clock(window, "Clock");
    int openerFired = 0, oneShotFired = 0, clockFired = 0;
    int clockUnderBox = -1, openerUnderBox = 0;
    oneShot.OnAction = [&] { ++oneShotFired; };
    clock.OnAction = [&] { ++clockFired; };
    opener.OnAction = [&] {
        ++openerFired;
        // Armed just before the box opens, so any fire during the box would leave oneShotFired
        // above 0.
        oneShot.SetPeriod(0);
        oneShot.SetMode(1);
        const int clockBefore = clockFired;
        ShowBoxFor(8);
        clockUnderBox = clockFired - clockBefore;
        openerUnderBox = openerFired;
        EXPECT_EQ(oneShotFired, 0) << "a one-shot waits for the box";
        opener.SetMode(0);
        clock.SetMode(0);
    };
    clock.SetPeriod(0);
    clock.SetMode(2);
    opener.SetPeriod(0);
    opener.SetMode(2);
    // The first turn runs the opener and its whole box; a later turn should fire the one-shot,
    // which ends the loop early.
    for (int turn = 0; turn < 20 && oneShotFired == 0; ++turn)
        DoEvents();
    EXPECT_GE(clockUnderBox, 3) << "the clock ticks under the box";
    EXPECT_EQ(openerUnderBox, 1) << "the timer whose action shows the box does not run again inside it";
    EXPECT_EQ(oneShotFired, 1) << "the one-shot fires once the box is dismissed";
    EXPECT_EQ(oneShot.Mode(), 0);
}

TEST_F(TimerModalTest, ARepeatingTimerSkipsItsTurnInsideAnotherAction)
{
    const struct {
        const char* name;
        bool underBox;
    } cases[] = {{"an action's own loop", false}, {"a repeating action's loop under a box", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Window window("TimerWindow");
        Timer busy(window, "Busy"), other(window, "Other");
        int otherFired = 0, busyFired = 0, otherInsideBusy = 0;
        other.OnAction = [&] { ++otherFired; };
        busy.OnAction = [&] {
            ++busyFired;
            const int before = otherFired;
            // Five nested turns give other, a zero-period repeater, chances to fire; none of them
            // may be taken while busy's action runs.
            for (int turn = 0; turn < 5; ++turn)
                DoEvents(); // a turn of the loop inside the action, as a nested loop runs
            otherInsideBusy += otherFired - before;
        };
        other.SetPeriod(0);
        other.SetMode(2);
        busy.SetPeriod(0);
        if (c.underBox) {
            busy.SetMode(2);
            ShowBoxFor(6);
        } else {
            busy.Fire();
        }
        busy.SetMode(0);
        other.SetMode(0);
        EXPECT_GE(busyFired, 1);
        EXPECT_EQ(otherInsideBusy, 0);
        if (c.underBox) {
            EXPECT_GE(otherFired, 1) << "it ran under the box, between the other's actions";
        }
    }
}

TEST_F(TimerModalTest, ASignalsCloseRequestWaitsForTheBox)
{
    struct MainWindow : Window {
        MainWindow() : Window("MainWindow") {}
        int requests = 0;
        bool Event_CancelClose(bool) override
        {
            ++requests;
            return true; // stays open, so the test sees each request
        }
    };
    Ref<MainWindow> window;
    RunFrameworkInitialization([&] { window = ImplicitInstance<MainWindow>("MainWindow"); });
    Timer clock(*window, "Clock");
    int ticks = 0;
    clock.OnAction = [&] { ++ticks; };
    clock.SetPeriod(0);
    clock.SetMode(2);
    int requestsUnderBox = -1;
    // raised is mutable state kept in the lambda, so SIGTERM is raised only on the first box turn;
    // each turn then records the requests seen so far.
    ShowBoxFor(8, [&, raised = false]() mutable {
        if (!raised)
            std::raise(SIGTERM);
        raised = true;
        requestsUnderBox = window->requests;
    });
    clock.SetMode(0);
    EXPECT_GE(ticks, 3);
    EXPECT_EQ(requestsUnderBox, 0) << "no close request inside the box";
    // Up to five turns after the box let the pending request arrive; the loop stops once it has.
    for (int turn = 0; turn < 5 && window->requests == 0; ++turn)
        DoEvents();
    EXPECT_EQ(window->requests, 1) << "the signal's request comes once the box is dismissed";
}
