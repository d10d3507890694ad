/*
 * Composes the analogue dial off screen. newDialBuffer scales the plain or Roman dial picture to
 * cvs and writes the AM/PM label. The two compose functions then add the hub and hands from
 * DialGeometry in back-to-front order. The time-of-day dial also adds the red disc, the second
 * hand and the centre dot; the quiz dial stops after the hands. The caller gets the finished
 * picture.
 */
#include "clock/AnalogueDial.h"

#include "clock/DialGeometry.h"
#include "clock/Window1.h"
#include "framework/Convert.h"
#include "framework/Graphics.h"
#include "media/Assets.h"

namespace {
Ref<Picture> dialPicture(bool roman) { return roman ? alarmclock2() : alarmclock(); }

// The buffer with the dial picture, the pen and the label. A dial picture that cannot be had fails
// when its width is read, before anything is drawn.
Ref<Picture> newDialBuffer(class Window1& window, const std::string& ampm)
{
    // The buffer is made at cvs's size with depth 32, so the dial fills it.
    Ref<Picture> buffer = NewPicture(window.cvs->Width(), window.cvs->Height(), 32);
    Graphics& g = *buffer->Graphics();
    // The whole source picture is scaled into the full canvas size.
    g.DrawPicture(dialPicture(window.roman), 0, 0, window.cvs->Width(), window.cvs->Height(), 0, 0,
                  dialPicture(window.roman)->Width(), dialPicture(window.roman)->Height());

    const Pen pen = DialPen(window.cvs->Width(), window.cvs->Height());
    g.SetPenWidth(ToInt32(pen.width));
    g.SetPenHeight(ToInt32(pen.height));

    const TextPlacement label = AmPmLabel(window.cvs->Height(), ::Window1()->Height());
    g.SetTextFont("Times");
    g.SetForeColor(Color(0x009900));
    g.SetTextSize(ToInt32(label.size));
    g.DrawString(ampm, ToInt32(label.x), ToInt32(label.y));
    return buffer;
}
}

Ref<Picture> ComposeTimeOfDayDial(class Window1& window, double h, double m, double s, const std::string& ampm)
{
    Ref<Picture> buffer = newDialBuffer(window, ampm);
    Graphics& g = *buffer->Graphics();
    const std::int32_t W = window.cvs->Width();
    const std::int32_t H = window.cvs->Height();

    g.SetForeColor(Color(0x000000));
    // The hub goes first so the hands are drawn over it.
    FillOval(g, TimeOfDayHub(W, H));
    g.SetForeColor(RGB(0, 0, 0));
    DrawHand(g, TimeOfDayMinuteHand(W, H, m));
    g.SetForeColor(RGB(0, 0, 0));
    DrawHand(g, TimeOfDayHourHand(W, H, h, m));
    g.SetForeColor(Color(0xAA0000));
    FillOval(g, RedDisc(H));
    // Only the second hand is placed from the buffer's own size, while the others use the canvas
    // size. Both sizes are equal here, since the buffer was made at cvs's size.
    DrawHand(g, SecondHand(W, H, buffer->Width(), buffer->Height(), s));
    g.SetForeColor(Color(0x000000));
    // The centre dot is drawn last, over the second hand's start.
    FillOval(g, CentreDot(H));
    return buffer;
}

Ref<Picture> ComposeQuizDial(class Window1& window, double h, double m, const std::string& ampm)
{
    Ref<Picture> buffer = newDialBuffer(window, ampm);
    Graphics& g = *buffer->Graphics();
    const std::int32_t W = window.cvs->Width();
    const std::int32_t H = window.cvs->Height();

    g.SetForeColor(Color(0x000000));
    FillOval(g, QuizHub(W, H));
    g.SetForeColor(RGB(0, 0, 0));
    DrawHand(g, QuizMinuteHand(W, H, m));
    g.SetForeColor(RGB(0, 0, 0));
    DrawHand(g, QuizHourHand(W, H, h, m));
    return buffer;
}
