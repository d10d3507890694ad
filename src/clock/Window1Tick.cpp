#include "clock/AnalogueDial.h"
#include "clock/DigitalDisplay.h"
#include "clock/DockClock.h"
#include "clock/TimeStrings.h"
#include "clock/Window1.h"
#include "framework/Convert.h"
#include "framework/Date.h"
#include "framework/Graphics.h"

namespace {

// Both copies come after both buffers are complete, so a failure while composing leaves the two
// canvases as they were.
void showClocks(class Window1& window, const Ref<Picture>& digital, const Ref<Picture>& dial)
{
    window.Canvas1->Graphics()->DrawPicture(digital, 0, 0);
    window.cvs->Graphics()->DrawPicture(dial, 0, 0);
}

void timeOfDayTick(class Window1& window)
{
    const Date now;
    const double h = now.Hour();
    const double m = now.Minute();
    const double s = now.Second();
    window.hour = TimeOfDayHourText(h);
    const std::string ampm = AmPmText(h);
    window.minute = TwoDigitText(m);
    window.second = TwoDigitText(s);
    const Ref<Picture> dial = ComposeTimeOfDayDial(window, h, m, now.Second(), ampm);
    window.twentyfourhour = Str(h);
    const std::string time =
        DigitalTimeText(window.show24hrclock, window.hour, window.twentyfourhour, window.minute, window.second);
    const Ref<Picture> digital = ComposeDigitalDisplay(window, time, ampm);
    showClocks(window, digital, dial);
    DrawDockClock(h, m, true, now.Second());
}

void quizTick(class Window1& window)
{
    const double h = Val(window.hour);
    const double m = Val(window.minute);
    const double s = 0;
    const std::string ampm = AmPmText(h);
    window.displayhour = QuizDisplayHourText(h);
    window.twentyfourhour = QuizTwentyFourHourText(h);
    window.minute = TwoDigitText(m);
    window.second = "0" + Str(s);
    const Ref<Picture> dial = ComposeQuizDial(window, h, m, ampm);
    const std::string time =
        DigitalTimeText(window.show24hrclock, window.displayhour, window.twentyfourhour, window.minute, window.second);
    const Ref<Picture> digital = ComposeDigitalDisplay(window, time, ampm);
    showClocks(window, digital, dial);
    DrawDockClock(h, m, false, s);
}

} // namespace

// Each clock is composed off screen and reaches its target in one copy, Canvas1 before cvs and the dock
// tile last.
void Window1::Timer1_Action()
{
    if (IsClock)
        timeOfDayTick(*this);
    else
        quizTick(*this);
}
