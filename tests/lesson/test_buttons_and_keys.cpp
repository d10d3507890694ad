/*
 * Drives the shown and active main window with real mouse clicks and key presses. The fixture
 * stills the splash and clock timers, hides the splash window and waits for the main window to
 * become active. Click and Type then send input to the window's native handle, so Qt routes it as
 * it would from the desktop. CountActions wraps a button's action with a counter while keeping the
 * program's handler, so each test can check which control a click or key actually reached.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "QuizTest.h"
#include "app/Window2.h"
#include "framework/Controls.h"
#include "framework/Timer.h"
#include "support/Watchdog.h"

namespace {
/// The main window shown and active in front of a person, with a mouse and a keyboard.
class ButtonsAndKeysTest : public QuizTest {
protected:
    void SetUp() override
    {
        QuizTest::SetUp();
        // The splash and the clock's ticks stay still while the test waits for the window.
        for (const auto& timer : {Window2()->Timer1, Window2()->FadeInTimer, window->Timer1, window->Timer3})
            timer->SetMode(0);
        // Hiding the splash leaves the main window alone to take activation.
        Window2()->Hide();
        window->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window->Widget(), kHangMs)) << "the window never became active";
    }

    /// A left click at the control's centre, delivered to the window as the desktop delivers it, so
    /// whatever lies on top at that point gets it.
    void Click(RectControl& control)
    {
        QWidget* frame = window->Widget();
        // Maps the control's centre into the window's coordinates, since the click goes to the
        // whole window rather than to the control's widget.
        const QPoint at = control.Widget()->mapTo(frame, control.Widget()->rect().center());
        QTest::mouseClick(frame->windowHandle(), Qt::LeftButton, {}, at);
    }

    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(window->Widget()->windowHandle(), key, modifiers);
    }

    /// Counts the control's Action events from now on; the program's own handler still runs.
    int& CountActions(const std::string& name)
    {
        // A control already wrapped only has its count reset, so its handler is never wrapped
        // twice. The returned reference points into the map and stays valid across calls.
        if (counts.count(name))
            return counts[name] = 0;
        Ref<Control> control = window->ControlNamed(name);
        std::function<void()>* action = nullptr;
        if (auto* button = dynamic_cast<PushButton*>(control.get()))
            action = &button->OnAction;
        else if (auto* bevel = dynamic_cast<BevelButton*>(control.get()))
            action = &bevel->OnAction;
        int& count = counts[name];
        *action = [&count, own = *action] {
            ++count;
            own();
        };
        return count;
    }

    std::map<std::string, int> counts;
};
}

TEST_F(ButtonsAndKeysTest, AClickOnEachShownLessonButtonAndTheModeButtonRunsItsAction)
{
    struct Case {
        bool lessComplex;
        const char* control;
    } cases[] = {{true, "NewTimeButtonLarge"},  {true, "SpeakTheTimeButtonLarge"}, {true, "BevelButton1"},
                 {false, "NewTimeButtonSmall"}, {false, "SpeakTheTimeButton"},     {false, "BevelButton1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + (c.lessComplex ? ", less complex" : ", more complex"));
        UseInterface(c.lessComplex);
        auto& control = dynamic_cast<RectControl&>(*window->ControlNamed(c.control));
        ASSERT_TRUE(control.Visible());
        // Enabled here so the case tests the click's route, not whatever state the program left
        // the button in.
        control.SetEnabled(true);
        int& actions = CountActions(c.control);
        Click(control);
        EXPECT_EQ(actions, 1);
    }
}

TEST_F(ButtonsAndKeysTest, ReturnOrEnterPushesTheShownDefaultButtonWhileItIsEnabled)
{
    struct Case {
        bool lessComplex;
        bool enabled;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* pushed; ///< nullptr: no button
    } cases[] = {{true, true, Qt::Key_Return, {}, "SpeakTheTimeButtonLarge"},
                 {true, true, Qt::Key_Enter, Qt::KeypadModifier, "SpeakTheTimeButtonLarge"},
                 {false, true, Qt::Key_Return, {}, "SpeakTheTimeButton"},
                 {false, true, Qt::Key_Enter, Qt::KeypadModifier, "SpeakTheTimeButton"},
                 {true, false, Qt::Key_Return, {}, nullptr},
                 {false, false, Qt::Key_Return, {}, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lessComplex ? "less complex" : "more complex") + (c.enabled ? "" : ", disabled") +
                     (c.key == Qt::Key_Enter ? ", Enter" : ", Return"));
        UseInterface(c.lessComplex);
        // Both sizes are set whichever interface is shown, so the disabled cases leave nothing
        // enabled to push.
        window->SpeakTheTimeButton->SetEnabled(c.enabled);
        window->SpeakTheTimeButtonLarge->SetEnabled(c.enabled);
        int& small = CountActions("SpeakTheTimeButton");
        int& large = CountActions("SpeakTheTimeButtonLarge");
        Type(c.key, c.modifiers);
        // nullptr becomes an empty name that matches neither button, so both counts must stay 0.
        const std::string pushed = c.pushed ? c.pushed : "";
        EXPECT_EQ(small, pushed == "SpeakTheTimeButton" ? 1 : 0);
        EXPECT_EQ(large, pushed == "SpeakTheTimeButtonLarge" ? 1 : 0);
    }
}

TEST_F(ButtonsAndKeysTest, BevelButtonsNeverTakeTheFocusWhilePushButtonsAndCheckBoxesDo)
{
    UseInterface(false);
    // A click on the mode button must act without moving focus onto it.
    Click(*window->BevelButton1);
    EXPECT_NE(QApplication::focusWidget(), window->BevelButton1->Widget()) << "a click";

    std::set<QWidget*> bevels, others;
    for (const auto& control : window->Controls()) {
        if (auto* bevel = dynamic_cast<BevelButton*>(control.get()))
            bevels.insert(bevel->Widget());
        else if (auto* rect = dynamic_cast<RectControl*>(control.get());
                 rect && (dynamic_cast<PushButton*>(rect) || dynamic_cast<CheckBox*>(rect))) {
            // Enabled so every push button and check box can be a tab stop.
            rect->SetEnabled(true);
            others.insert(rect->Widget());
        }
    }
    ASSERT_EQ(bevels.size(), 2u);

    std::set<QWidget*> reached;
    // Twice as many Tabs as there are controls, enough to go round the focus chain, collecting
    // every widget that focus lands on.
    for (size_t i = 0; i < 2 * window->Controls().size(); ++i) {
        Type(Qt::Key_Tab);
        reached.insert(QApplication::focusWidget());
    }
    for (QWidget* bevel : bevels)
        EXPECT_EQ(reached.count(bevel), 0u) << "Tab";
    size_t pushAndCheck = 0;
    for (QWidget* widget : reached)
        pushAndCheck += others.count(widget);
    // At least four of the enabled push buttons and check boxes must be reached, while neither
    // bevel may be.
    EXPECT_GE(pushAndCheck, 4u) << "the shown push buttons and check boxes are reached by Tab";
}
