/*
 * Works out every drawing value of the analogue dial from the canvas size as Doubles, so nothing
 * is rounded before the drawing call. Each oval is centred at H / 2 on both axes by taking half
 * its diameter off H * 50 / 100. Each hand starts near the centre and is turned by MakeHand. The
 * two quiz hands share one start point, while each time-of-day hand is moved up and left by its
 * own small fraction of H.
 */
#include "clock/DialGeometry.h"

namespace {
// Where the quiz's hands start, the same for both.
double quizX1(std::int32_t W, std::int32_t H) { return D(H * 50) / 100.0 - D(W) / 400.0; }
double quizY1(std::int32_t H) { return D(H * 50) / 100.0 - D(H) / 400.0; }
}

Pen DialPen(std::int32_t W, std::int32_t H) { return {D(W) / 200.0, D(H) / 200.0}; }

TextPlacement AmPmLabel(std::int32_t H, std::int32_t WH)
{
    // For WH = 600 and H = 750: size 18, x = 375 - 16 = 359, y = 450 - 16 = 434.
    return {D(WH * 24) / 800.0, D(H * 50) / 100.0 - D(H * 16) / 750.0, D(H * 60) / 100.0 - D(H * 16) / 750.0};
}

Oval TimeOfDayHub(std::int32_t W, std::int32_t H)
{
    // For W = H = 468: corner = 234 - 10 = 224 and the size is 20, so the hub spans 224 to 244
    // around the centre, 234.
    const double corner = D(H * 50) / 100.0 - D(H) / 46.8;
    return {corner, corner, D(W) / 23.4, D(H) / 23.4};
}

Hand TimeOfDayMinuteHand(std::int32_t W, std::int32_t H, double m)
{
    const double length = D(H * 50) / 100.0 - D(H * 33) / 100.0;
    const double start = (D(H * 50) / 100.0 - D(H) / 400.0) - D(H) / 160.0;
    return MakeHand(D(W) / 100.0, D(H) / 100.0, start, start, length, m, kMinuteFactor);
}

Hand TimeOfDayHourHand(std::int32_t W, std::int32_t H, double h, double m)
{
    const double length = D(H * 50) / 100.0 - D(H * 37) / 100.0;
    const double start = (D(H * 50) / 100.0 - D(H) / 400.0) - D(H) / 150.0;
    return MakeHand(D(W) / 75.0, D(H) / 75.0, start, start, length, h + m / 60.0, kHourFactor);
}

Oval RedDisc(std::int32_t H)
{
    const double corner = D(H * 50) / 100.0 - D(H) / 93.6;
    return {corner, corner, D(H) / 46.8, D(H) / 46.8};
}

Hand SecondHand(std::int32_t W, std::int32_t H, std::int32_t BW, std::int32_t BH, double s)
{
    // For BW = 400: 200 - 118 = 82 pixels, which is 20.5 per cent of the buffer width.
    const double length = D(BW * 50) / 100.0 - (29.5 * D(BW)) / 100.0;
    const double x1 = (D(BW) / 2.0 - D(H) / 400.0) - D(H) / 750.0;
    const double y1 = (D(BH) / 2.0 - D(H) / 400.0) - D(H) / 750.0;
    return MakeHand(D(W) / 150.0, D(H) / 150.0, x1, y1, length, s, kMinuteFactor);
}

Oval CentreDot(std::int32_t H)
{
    const double corner = D(H * 50) / 100.0 - D(H) / 374.4;
    return {corner, corner, D(H) / 187.2, D(H) / 187.2};
}

Oval QuizHub(std::int32_t W, std::int32_t H)
{
    const double corner = D(H * 50) / 100.0 - D(H) / 50.0;
    return {corner, corner, D(W) / 25.0, D(H) / 25.0};
}

Hand QuizMinuteHand(std::int32_t W, std::int32_t H, double m)
{
    const double length = (35.87 * D(H)) / 100.0 - D(H * 16) / 100.0;
    return MakeHand(D(W) / 100.0, D(H) / 100.0, quizX1(W, H), quizY1(H), length, m, kMinuteFactor);
}

Hand QuizHourHand(std::int32_t W, std::int32_t H, double h, double m)
{
    const double length = (35.87 * D(H)) / 100.0 - D(H * 22) / 100.0;
    return MakeHand(D(W) / 100.0, D(H) / 100.0, quizX1(W, H), quizY1(H), length, h + m / 60.0, kHourFactor);
}
