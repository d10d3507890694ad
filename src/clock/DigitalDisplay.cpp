/*
 * Composes the digital display off screen at Canvas1's size. It scales the Digi backdrop to fill
 * the buffer, then draws the time text and the AM/PM text in dark blue Times. Their sizes and
 * baselines come from DigitalGeometry. Returns the buffer for the caller to draw.
 */
#include "clock/DigitalDisplay.h"

#include "clock/DigitalGeometry.h"
#include "clock/Window1.h"
#include "framework/Convert.h"
#include "framework/Graphics.h"
#include "media/Assets.h"

Ref<Picture> ComposeDigitalDisplay(class Window1& window, const std::string& timeText, const std::string& ampm)
{
    Ref<Picture> buffer = NewPicture(window.Canvas1->Width(), window.Canvas1->Height(), 32);
    Graphics& g = *buffer->Graphics();
    // A Digi that cannot be had fails when its width is read, before anything is drawn.
    g.DrawPicture(Digi(), 0, 0, window.Canvas1->Width(), window.Canvas1->Height(), 0, 0, Digi()->Width(),
                  Digi()->Height());

    const TextPlacement time = TimeTextPlacement(::Window1()->Height(), window.Canvas1->Height());
    g.SetTextSize(ToInt32(time.size));
    g.SetForeColor(Color(0x000055));
    g.SetTextFont("Times");
    g.DrawString(timeText, ToInt32(time.x), ToInt32(time.y));

    const TextPlacement label = AmPmTextPlacement(::Window1()->Height(), window.Canvas1->Height());
    // The AM/PM text keeps the font and colour set for the time.
    g.SetTextSize(ToInt32(label.size));
    g.DrawString(ampm, ToInt32(label.x), ToInt32(label.y));
    return buffer;
}
