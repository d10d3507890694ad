/*
 * Holds the splash's timer callbacks and its open and activate events. Open starts the splash
 * fully transparent, and each fade tick lowers the level by 20. The counting tick reports progress
 * until it hands over to the main window.
 */
#include "app/App.h"
#include "app/Window2.h"
#include "clock/Window1.h"
#include "framework/Convert.h"
#include "framework/Transparency.h"

void Window2::Timer1_Action()
{
    ProgressBar1->SetValue(count);
    StaticText1->SetText("Horavel Assets: " + Str(count) + "% loaded...");
    if (count > 100) {
        // Reading the preferences again restarts this timer, so it is stopped last.
        App()->ReadPrefs();
        Hide();
        auto main = Window1();
        // The main window starts fully transparent before it is shown.
        main->count3 = 255;
        main->Show();
        main->FadeIn();
        Timer1->SetMode(0);
    }
    count = count + 1;
}

void Window2::FadeInTimer_Action()
{
    if (count3 <= 0) {
        SetTransparencyMBS(*this, 0);
        FadeInTimer->SetMode(0);
    } else {
        SetTransparencyMBS(*this, count3);
        count3 = count3 - 20;
    }
}

void Window2::Event_Open()
{
    count3 = 255;
    MakeTransparentMBS(*this);
    SetTransparencyMBS(*this, 255);
}

void Window2::Event_Activate() { ::Window2()->Window2Showing = true; }
