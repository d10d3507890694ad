#pragma once
#include <array>

/// A rounded rectangle in a canvas's own pixels.
struct RoundRect {
    int x, y, width, height, arcWidth, arcHeight;
};

/// The two frames in Canvas3 around the mode button of W x H, one and two pixels outside it.
std::array<RoundRect, 2> ModeButtonFrames(int W, int H);
/// The four frames in a large button's canvas of W x H.
std::array<RoundRect, 4> LargeButtonFrames(int W, int H);
