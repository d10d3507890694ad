/*
 * Builds the loading splash. Layout gives it a fixed 540 x 85 frame on the cogs backdrop, with
 * only a minimise button. CreateControls0 adds a rounded panel, a 0 to 100 progress bar, a centred
 * status text and two 50 ms timers. Both timers are created with mode 0, so neither fires until
 * its mode is changed. Their actions forward to Timer1_Action and FadeInTimer_Action, and
 * Window2() returns the single implicit instance.
 */
#include "app/Window2.h"

#include "framework/Runtime.h"
#include "media/Assets.h"

Window2::Window2() : Window("Window2") {}

Ref<class Window2> Window2() { return ImplicitInstance<class Window2>("Window2"); }

void Window2::Layout()
{
    SetBackdrop(cogsbg());
    SetIgnoredSetting("Placement", 0);
    SetWidth(540);
    SetHeight(85);
    SetMinSize(64, 64);
    SetMaxSize(32000, 32000);
    SetIgnoredSetting("Frame", 0);
    SetIgnoredSetting("Composite", 1);
    SetHasBackColor(false);
    SetBackColor(Color(0xffffff));
    SetTitle("Loading Horavel Assets...");
    SetVisible(true);
    SetIgnoredSetting("FullScreen", 0);
    SetIgnoredSetting("MenuBarVisible", 1);
    SetCloseButton(false);
    SetResizeable(false);
    SetIgnoredSetting("LiveResize", 0);
    SetMaximizeButton(false);
    SetMinimizeButton(true);
    SetIgnoredSetting("MacProcID", 0);
}

void Window2::CreateControls() { CreateControls0(); }

namespace {
// Gives a control its bounds, no edge locks, and makes it visible and enabled. The splash cannot
// be resized, so no control needs to follow an edge.
void place(RectControl& control, int left, int top, int width, int height)
{
    control.SetBounds(left, top, width, height);
    control.SetLocks(false, false, false, false);
    control.SetVisible(true);
    control.SetEnabled(true);
}
}

void Window2::CreateControls0()
{
    RoundRectangle1 = NewControl<RoundRectangle>("RoundRectangle1");
    place(*RoundRectangle1, 64, 40, 410, 34);
    RoundRectangle1->SetFillColor(Color(0xdcdcdc));
    RoundRectangle1->SetBorderColor(Color(0x7d7d7d));
    RoundRectangle1->SetBorderWidth(1);
    RoundRectangle1->SetOval(6, 6);

    ProgressBar1 = NewControl<ProgressBar>("ProgressBar1");
    place(*ProgressBar1, 20, 10, 500, 20);
    ProgressBar1->SetValue(0);
    ProgressBar1->SetMaximum(100);

    StaticText1 = NewControl<StaticText>("StaticText1");
    place(*StaticText1, 20, 48, 496, 20);
    StaticText1->SetText("Starting Horavel...");
    StaticText1->SetTextAlign(1);
    StaticText1->SetTextColor(Color(0x000000));
    StaticText1->SetTextFont("System");
    StaticText1->SetTextSize(0);
    StaticText1->SetBold(false);

    Timer1 = NewControl<::Timer>("Timer1");
    Timer1->SetMode(0);
    Timer1->SetPeriod(50);
    // Capturing this ties the callback to this window's members.
    Timer1->OnAction = [this] { Timer1_Action(); };

    FadeInTimer = NewControl<::Timer>("FadeInTimer");
    FadeInTimer->SetMode(0);
    FadeInTimer->SetPeriod(50);
    FadeInTimer->OnAction = [this] { FadeInTimer_Action(); };
}
