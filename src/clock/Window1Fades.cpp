#include "app/Window2.h"
#include "clock/Window1.h"
#include "framework/Runtime.h"
#include "framework/Transparency.h"

// The fade-in and the fade-out share count3 and hand it to the kit unclamped; neither resets it,
// so a fade started during another goes on from where that one had got to.

void Window1::FadeIn()
{
    MakeTransparentMBS(*this);
    SetTransparencyMBS(*this, 255);
    Refresh(true);
    WindowFadeInTimer->SetMode(2);
}

void Window1::FadeOut()
{
    MakeTransparentMBS(*this);
    SetTransparencyMBS(*this, 0);
    DoingTransition = true;
    WindowFadeOutTimer->SetMode(2);
}

void Window1::WindowFadeInTimer_Action()
{
    if (count3 > 0) {
        SetTransparencyMBS(*this, count3);
        count3 -= doneStartingUp ? 20 : 8;
        return;
    }
    doneStartingUp = true;
    if (!onlyonstartup && Window2()->Window2Showing) {
        Timer2->SetMode(1);
        onlyonstartup = true;
    }
    SetTransparencyMBS(*this, 0);
    DoingTransition = false;
    WindowFadeInTimer->SetMode(0);
}

void Window1::WindowFadeOutTimer_Action()
{
    if (count3 >= 250) {
        ResizeWindow(percent, displayDigital);
        count3 = 255;
        FadeIn();
        WindowFadeOutTimer->SetMode(0);
        return;
    }
    SetTransparencyMBS(*this, count3);
    count3 += 20;
}

void Window1::QuitFadeTimer_Action()
{
    if (count4 >= 250) {
        // The timer stays on: should the loop go on, the next tick quits again.
        FadeOutDone = true;
        Quit();
        return;
    }
    SetTransparencyMBS(*this, count4);
    count4 += 20;
}
