#pragma once
#include <cstdint>

#include "clock/DrawingValues.h"

// The digital display's texts: sizes from the window height WH, positions from Canvas1's height CH.
TextPlacement TimeTextPlacement(std::int32_t WH, std::int32_t CH);
TextPlacement AmPmTextPlacement(std::int32_t WH, std::int32_t CH);
