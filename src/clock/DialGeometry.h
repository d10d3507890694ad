#pragma once
#include <cstdint>

#include "clock/DrawingValues.h"

// The analogue dial's drawing values on a canvas of W x H with the main window WH high.
// BW and BH are the dial buffer's own size.

/// The pen set before the label and the hub: W / 200 x H / 200.
struct Pen {
    double width, height;
};
Pen DialPen(std::int32_t W, std::int32_t H);
/// The AM/PM label: size from the window height, position from the canvas height.
TextPlacement AmPmLabel(std::int32_t H, std::int32_t WH);

// Time of day, in drawing order (the label aside).
Oval TimeOfDayHub(std::int32_t W, std::int32_t H);
Hand TimeOfDayMinuteHand(std::int32_t W, std::int32_t H, double m);
Hand TimeOfDayHourHand(std::int32_t W, std::int32_t H, double h, double m);
Oval RedDisc(std::int32_t H);
Hand SecondHand(std::int32_t W, std::int32_t H, std::int32_t BW, std::int32_t BH, double s);
Oval CentreDot(std::int32_t H);

// The quiz, in drawing order.
Oval QuizHub(std::int32_t W, std::int32_t H);
Hand QuizMinuteHand(std::int32_t W, std::int32_t H, double m);
Hand QuizHourHand(std::int32_t W, std::int32_t H, double h, double m);
