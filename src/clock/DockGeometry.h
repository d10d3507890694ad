#pragma once
#include <cstdint>

#include "clock/DrawingValues.h"

// The dock tile's hands on its W x H picture (128 x 128); the hub has fixed pixels.
constexpr int kDockSize = 128;
constexpr Oval kDockHub{58, 58, 12, 12};

Hand DockSecondHand(std::int32_t W, std::int32_t H, double s);
Hand DockMinuteHand(std::int32_t W, std::int32_t H, double m);
Hand DockHourHand(std::int32_t W, std::int32_t H, double h, double m);
