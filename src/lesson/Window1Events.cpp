#include "app/App.h"
#include "clock/Window1.h"
#include "framework/Runtime.h"

void Window1::Event_EnableMenuItems()
{
    ViewMenu()->SetEnabled(!DoingTransition);
    CheckBox2->SetEnabled(displayDigital);
    TimeClock()->SetEnabled(displayDigital);
    InterfaceMore()->SetEnabled(HasComplexInterface);
    InterfaceLess()->SetEnabled(!HasComplexInterface);
}

void Window1::Event_Activate()
{
    AnalogueClockNormal()->SetChecked(!roman);
    AnalogueClockRoman()->SetChecked(roman);
}

bool Window1::Event_CancelClose(bool)
{
    // Every close saves; the close is refused until the quit fade has ended, and its last tick quits.
    App()->SavePrefs();
    QuitFadeTimer->SetMode(2);
    return !FadeOutDone;
}

void Window1::Event_Close() { Quit(); }
