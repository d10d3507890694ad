/*
 * Paints the coloured frames round three of the bottom-bar buttons, and the backdrop. Each Timer3
 * tick flips flash: on one tick each colour turns red, orange or blue if its flashing flag is set,
 * and grey otherwise; on the next tick all three go grey. The tick then invalidates the three
 * canvases, and their Paint handlers draw the frames in whatever colours are current.
 */
#include "clock/FrameGeometry.h"
#include "clock/Window1.h"
#include "framework/Graphics.h"
#include "media/Assets.h"

namespace {
constexpr Color kGrey(0xb1b1b1);

template <std::size_t N>
void drawFrames(Graphics& g, Color colour, const std::array<RoundRect, N>& frames)
{
    g.SetForeColor(colour);
    for (const RoundRect& r : frames)
        g.DrawRoundRect(r.x, r.y, r.width, r.height, r.arcWidth, r.arcHeight);
}

// Invalidates exactly the canvas's own bounds, so its Paint handler runs with the colours just
// chosen.
void refresh(Window& window, const Canvas& canvas)
{
    window.RefreshRect(canvas.Left(), canvas.Top(), canvas.Width(), canvas.Height(), true);
}
}

void Window1::Timer3_Action()
{
    if (!flash) {
        TellTheTimeColour = TellTheTimeFlashing ? Color(0xff0000) : kGrey;
        NewTimeColour = NewTimeFlashing ? Color(0xff8000) : kGrey;
        SpeakTheTimeColour = SpeakTimeFlashing ? Color(0x0000ff) : kGrey;
        flash = true;
    } else {
        NewTimeColour = kGrey;
        SpeakTheTimeColour = kGrey;
        TellTheTimeColour = kGrey;
        flash = false;
    }
    refresh(*this, *Canvas3);
    refresh(*this, *Canvas4);
    refresh(*this, *Canvas5);
}

void Window1::Canvas3_Paint(Graphics& g)
{
    // When IsClock is false the frame is always green and takes no part in the flashing.
    drawFrames(g, IsClock ? TellTheTimeColour : Color(0x009900),
               ModeButtonFrames(BevelButton1->Width(), BevelButton1->Height()));
}

void Window1::Canvas4_Paint(Graphics& g)
{
    // This frame is drawn only while HasComplexInterface is true, and InterfaceLess_Action sets it
    // true, the mode in which the large buttons are shown.
    if (HasComplexInterface)
        drawFrames(g, NewTimeColour, LargeButtonFrames(Canvas4->Width(), Canvas4->Height()));
}

void Window1::Canvas5_Paint(Graphics& g)
{
    if (HasComplexInterface)
        drawFrames(g, SpeakTheTimeColour, LargeButtonFrames(Canvas5->Width(), Canvas5->Height()));
}

// The backdrop belongs to the one layout that leaves white space round the clock.
void Window1::Event_Paint(Graphics& g)
{
    if (percent == 50 && !displayDigital) {
        if (Ref<Picture> picture = backimage())
            g.DrawPicture(picture, 0, 0);
    }
}
