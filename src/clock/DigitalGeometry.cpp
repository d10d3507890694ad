/*
 * Sizes the digital texts from the window height and places them from Canvas1's height; for WH =
 * 800 and CH = 750 the time is size 72 at (135, 325).
 */
#include "clock/DigitalGeometry.h"

TextPlacement TimeTextPlacement(std::int32_t WH, std::int32_t CH)
{
    return {D(WH * 72) / 800.0, D(CH * 135) / 750.0, D(CH * 325) / 750.0};
}

TextPlacement AmPmTextPlacement(std::int32_t WH, std::int32_t CH)
{
    return {D(WH * 18) / 800.0, D(CH * 98) / 750.0, D(CH * 355) / 750.0};
}
