/*
 * Places the dock tile's three hands through MakeHand, with fixed pens of 2, 2 and 3 pixels. On
 * the 128 x 128 tile, the second hand runs 51.2 from (63, 63). The minute hand runs 38.4 and the
 * hour hand 32, both from (63.68, 63.68).
 */
#include "clock/DockGeometry.h"

namespace {
// The minute and hour hands start from the height less a four-hundredth of the width.
double x1(std::int32_t W, std::int32_t H) { return D(H * 50) / 100.0 - D(W) / 400.0; }
double y1(std::int32_t H) { return D(H * 50) / 100.0 - D(H) / 400.0; }
}

Hand DockSecondHand(std::int32_t W, std::int32_t H, double s)
{
    const double length = D(W * 50) / 100.0 - D(W * 10) / 100.0;
    return MakeHand(2, 2, D(W) / 2.0 - 1.0, D(H) / 2.0 - 1.0, length, s, kMinuteFactor);
}

Hand DockMinuteHand(std::int32_t W, std::int32_t H, double m)
{
    const double length = D(H * 50) / 100.0 - D(H * 20) / 100.0;
    return MakeHand(2, 2, x1(W, H), y1(H), length, m, kMinuteFactor);
}

Hand DockHourHand(std::int32_t W, std::int32_t H, double h, double m)
{
    const double length = D(H * 50) / 100.0 - D(H * 25) / 100.0;
    return MakeHand(3, 3, x1(W, H), y1(H), length, h + m / 60.0, kHourFactor);
}
