/*
 * Draws a clock into a fresh 128-pixel tile, copies it onto the application's dock item and
 * refreshes the tile at once. The dial picture goes into the tile and its mask picture into the
 * tile's mask. The second hand is drawn before the hub, so the hub covers its base, and the minute
 * and hour hands go on top.
 */
#include "clock/DockClock.h"

#include "app/App.h"
#include "clock/DockGeometry.h"
#include "framework/DockItem.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "media/Assets.h"

void DrawDockClock(double h, double m, bool withSecondHand, double s)
{
    Ref<Picture> tile = NewPicture(kDockSize, kDockSize, 32);
    Graphics& g = *tile->Graphics();
    // A dial or mask that cannot be had is left out; the hands are drawn all the same.
    if (Ref<Picture> dial = alarmclock128())
        g.DrawPicture(dial, 0, 0);
    Ref<Picture> mask = tile->Mask();
    if (Ref<Picture> maskPicture = alarmclock128mask())
        mask->Graphics()->DrawPicture(maskPicture, 0, 0);

    const std::int32_t W = tile->Width();
    const std::int32_t H = tile->Height();
    if (withSecondHand) {
        g.SetForeColor(Color(0xAA0000));
        DrawHand(g, DockSecondHand(W, H, s));
    }
    g.SetForeColor(Color(0x000000));
    FillOval(g, kDockHub);
    g.SetForeColor(RGB(0, 0, 0));
    DrawHand(g, DockMinuteHand(W, H, m));
    g.SetForeColor(RGB(0, 0, 0));
    DrawHand(g, DockHourHand(W, H, h, m));

    App()->DockItem().Graphics()->DrawPicture(tile, 0, 0);
    App()->DockItem().UpdateNow();
}
