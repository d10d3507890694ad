/*
 * Switches the main window between the time of day and the tell-the-time lesson. showMode sets
 * IsClock, the two Display menu marks, the toggle button's caption, the title and the lesson
 * buttons in one pass. switchToTellTheTime also asks a first question by pushing the small New
 * Time button. BevelButton1 picks its direction from its own caption, while each Display menu item
 * goes one fixed way.
 */
#include "clock/Window1.h"

namespace {
void setLessonButtonsEnabled(class Window1& w, bool enabled)
{
    for (const auto& button : {w.SpeakTheTimeButton, w.NewTimeButtonSmall, w.NewTimeButtonLarge,
                               w.SpeakTheTimeButtonLarge})
        button->SetEnabled(enabled);
}

void showMode(class Window1& w, bool timeOfDay)
{
    w.IsClock = timeOfDay;
    w.DisplayTellTheTime()->SetChecked(!timeOfDay);
    w.DisplayTimeofDayTOD()->SetChecked(timeOfDay);
    // The button names the mode it switches to.
    w.BevelButton1->SetCaption(timeOfDay ? "Tell The Time" : "Display Time of Day");
    w.SetTitle(timeOfDay ? "Horavel: Time of Day..." : "Horavel: Learn to Tell The Time...");
    setLessonButtonsEnabled(w, !timeOfDay);
}

void switchToTellTheTime(class Window1& w)
{
    showMode(w, false);
    // Pushed in both interfaces, also while hidden, so the first question follows at once.
    w.NewTimeButtonSmall->Push();
}
}

void Window1::BevelButton1_Action()
{
    // The test is an exact text match, so any other caption takes the time-of-day branch below.
    if (BevelButton1->Caption() == "Tell The Time") {
        MoviePlayer2->Stop();
        switchToTellTheTime(*this);
        return;
    }
    NewTimeFlashing = false;
    SpeakTimeFlashing = false;
    showMode(*this, true);
}

bool Window1::DisplayTellTheTime_Action()
{
    switchToTellTheTime(*this);
    return true;
}

bool Window1::DisplayTimeofDayTOD_Action()
{
    showMode(*this, true);
    return true;
}
