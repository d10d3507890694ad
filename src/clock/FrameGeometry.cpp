/*
 * Gives fixed rounded-rectangle frames as offsets from a size. The frames come in pairs, one pixel
 * apart on every side.
 */
#include "clock/FrameGeometry.h"

std::array<RoundRect, 2> ModeButtonFrames(int W, int H)
{
    return {{{6, 5, W + 2, H + 2, 4, 4}, {5, 4, W + 4, H + 4, 5, 5}}};
}

std::array<RoundRect, 4> LargeButtonFrames(int W, int H)
{
    return {{{8, 8, W - 16, H - 16, 4, 4}, {7, 7, W - 14, H - 14, 5, 5}, {1, 0, W - 2, H - 1, 2, 2},
             {2, 1, W - 4, H - 3, 2, 2}}};
}
