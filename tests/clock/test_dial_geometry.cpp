/*
 * Checks the geometry functions of the dial, the digital display and the dock tile against exact
 * doubles, within 1e-6. They cover hand pens and end points, the hub and disc ovals, the dial pen,
 * and text size and place for each layout. The tick tests expect these same values truncated to
 * integers, so the two sets must agree.
 */
#include <gtest/gtest.h>

#include "clock/DialGeometry.h"
#include "clock/DigitalGeometry.h"
#include "clock/DockGeometry.h"

namespace {

// Tight enough to catch the slight tilt of hands that should be level, such as 368.047 rather than
// 368.125 at 03:00.
constexpr double kTolerance = 1e-6;

struct HandCase {
    const char* name;
    Hand hand;
    double penWidth, penHeight, x1, y1, x2, y2;
};

// Checks all six values of every case; SCOPED_TRACE names the failing case.
void ExpectHands(const HandCase* cases, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const HandCase& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.hand.penWidth, c.penWidth, kTolerance);
        EXPECT_NEAR(c.hand.penHeight, c.penHeight, kTolerance);
        EXPECT_NEAR(c.hand.x1, c.x1, kTolerance);
        EXPECT_NEAR(c.hand.y1, c.y1, kTolerance);
        EXPECT_NEAR(c.hand.x2, c.x2, kTolerance);
        EXPECT_NEAR(c.hand.y2, c.y2, kTolerance);
    }
}

struct OvalCase {
    const char* name;
    Oval oval;
    double x, y, width, height;
};

struct TextCase {
    const char* name;
    TextPlacement text;
    double size, x, y;
};

void ExpectTexts(const TextCase* cases, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const TextCase& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.text.size, c.size, kTolerance);
        EXPECT_NEAR(c.text.x, c.x, kTolerance);
        EXPECT_NEAR(c.text.y, c.y, kTolerance);
    }
}

} // namespace

// 750 x 750 canvas; 3.14 stands for pi, so hands that should be level or vertical are slightly off.
TEST(DialGeometry, HandsAtTheEdgeTimes)
{
    // At 15:00 the hour hand ends lower than at 03:00 (367.74 against 368.05), so 15 is not
    // treated as 3. In the same way the quiz hands at 12:00 and 24:00 differ slightly.
    const HandCase cases[] = {
        {"second hand at 00:00:15", SecondHand(750, 750, 750, 750, 15), 5, 5, 372.125, 372.125, 525.8749512507695,
         372.0025647682248},
        {"hour hand at 03:00", TimeOfDayHourHand(750, 750, 3, 0), 10, 10, 368.125, 368.125, 465.6249690858539,
         368.0473581457035},
        {"hour hand at 15:00", TimeOfDayHourHand(750, 750, 15, 0), 10, 10, 368.125, 368.125, 465.6242271473271,
         367.7367917132272},
        {"minute hand at 00:30", TimeOfDayMinuteHand(750, 750, 30), 7.5, 7.5, 368.4375, 368.4375, 368.6405632468521,
         495.93733829526127},
        {"quiz hour hand at 12:00", QuizHourHand(750, 750, 12, 0), 7.5, 7.5, 373.125, 373.125, 372.79364898096884,
         269.10052772783615},
        {"quiz hour hand at 24:00", QuizHourHand(750, 750, 24, 0), 7.5, 7.5, 373.125, 373.125, 372.4623013238825,
         269.1021109059902},
    };
    ExpectHands(cases, std::size(cases));
}

TEST(DialGeometry, EveryElementAtMidnightOnTheFullSizeCanvas)
{
    // At midnight every hand points straight up, so x2 equals x1 and y2 alone gives the reach. The
    // hour hand ends 368.125 − 270.625 = 97.5 above its start, the minute hand 127.5 and the
    // second hand 153.75.
    const HandCase hands[] = {
        {"minute hand", TimeOfDayMinuteHand(750, 750, 0), 7.5, 7.5, 368.4375, 368.4375, 368.4375, 240.9375},
        {"hour hand", TimeOfDayHourHand(750, 750, 0, 0), 10, 10, 368.125, 368.125, 368.125, 270.625},
        {"second hand", SecondHand(750, 750, 750, 750, 0), 5, 5, 372.125, 372.125, 372.125, 218.375},
        {"quiz minute hand", QuizMinuteHand(750, 750, 0), 7.5, 7.5, 373.125, 373.125, 373.125, 224.1},
    };
    ExpectHands(hands, std::size(hands));

    // Each oval is centred on 375, the middle of 750. The hub starts at 358.97 and is 32.05 wide,
    // and 358.97 + 16.03 = 375.
    const OvalCase ovals[] = {
        {"hub", TimeOfDayHub(750, 750), 358.97435897435895, 358.97435897435895, 32.05128205128205, 32.05128205128205},
        {"red disc", RedDisc(750), 366.9871794871795, 366.9871794871795, 16.025641025641026, 16.025641025641026},
        {"centre dot", CentreDot(750), 372.99679487179486, 372.99679487179486, 4.006410256410256, 4.006410256410256},
        {"quiz hub", QuizHub(750, 750), 360, 360, 30, 30},
    };
    for (const auto& c : ovals) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.oval.x, c.x, kTolerance);
        EXPECT_NEAR(c.oval.y, c.y, kTolerance);
        EXPECT_NEAR(c.oval.width, c.width, kTolerance);
        EXPECT_NEAR(c.oval.height, c.height, kTolerance);
    }

    // On the 750 canvas the dial pen is 3.75 both ways.
    const Pen pen = DialPen(750, 750);
    EXPECT_DOUBLE_EQ(pen.width, 3.75);
    EXPECT_DOUBLE_EQ(pen.height, 3.75);
}

// The label's size follows the window height, its place the canvas height.
TEST(DialGeometry, AmPmLabelAtEachSize)
{
    // AmPmLabel takes the canvas height, then the window height. The size is 0.03 × window height
    // (0.03 × 805 = 24.15). The place scales with the canvas height (359 × 562 / 750 = 269.01).
    const TextCase cases[] = {
        {"100 %", AmPmLabel(750, 805), 24.15, 359, 434},
        {"75 %", AmPmLabel(562, 617), 18.51, 269.0106666666667, 325.21066666666667},
        {"50 %", AmPmLabel(375, 430), 12.9, 179.5, 217},
        {"first layout", AmPmLabel(750, 800), 24, 359, 434},
    };
    ExpectTexts(cases, std::size(cases));
}

TEST(DigitalGeometry, TextSizesAndPositionsAtEachSize)
{
    // The time size is 0.09 × WH (0.09 × 617 = 55.53), and the AM/PM size is a quarter of that
    // (72.45 / 4 = 18.1125). Positions scale with CH from the 750 values (135 × 562 / 750 =
    // 101.16).
    const struct {
        const char* name;
        std::int32_t WH, CH;
        double timeSize, ampmSize, timeX, timeY, ampmX, ampmY;
    } layouts[] = {
        {"100 %", 805, 750, 72.45, 18.1125, 135, 325, 98, 355},
        {"75 %", 617, 562, 55.53, 13.8825, 101.16, 243.53333333333333, 73.43466666666667, 266.0133333333333},
        {"50 %", 430, 375, 38.7, 9.675, 67.5, 162.5, 49, 177.5},
        {"first layout", 800, 750, 72, 18, 135, 325, 98, 355},
    };
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.name);
        const TextCase cases[] = {
            {"time", TimeTextPlacement(l.WH, l.CH), l.timeSize, l.timeX, l.timeY},
            {"AM/PM", AmPmTextPlacement(l.WH, l.CH), l.ampmSize, l.ampmX, l.ampmY},
        };
        ExpectTexts(cases, std::size(cases));
    }
}

TEST(DockGeometry, HandsOfTheTile)
{
    // On the 128 tile the second hand turns about 63 and reaches 51.2 from it. The minute hand
    // (38.4 long) and the hour hand (32 long) turn about 63.68.
    const HandCase cases[] = {
        // -(1.0 x 51.2) + 63.0 is not exactly 11.8 in Double arithmetic.
        {"second hand at 0 s", DockSecondHand(128, 128, 0), 2, 2, 63, 63, 63, 11.799999999999997},
        {"second hand at 15 s", DockSecondHand(128, 128, 15), 2, 2, 63, 63, 114.19998376610994, 62.959228072410454},
        {"minute hand at 0", DockMinuteHand(128, 128, 0), 2, 2, 63.68, 63.68, 63.68, 25.28},
        {"hour hand at 3:00", DockHourHand(128, 128, 3, 0), 3, 3, 63.68, 63.68, 95.67998985381871, 63.65451754525654},
        {"hour hand at 15:00", DockHourHand(128, 128, 15, 0), 3, 3, 63.68, 63.68, 95.6797463457894, 63.55258804946945},
        {"hour hand at 12 o'clock", DockHourHand(128, 128, 12, 0), 3, 3, 63.68, 63.68, 63.57807034261958,
         31.680162338771993},
        {"hour hand at 24 o'clock", DockHourHand(128, 128, 24, 0), 3, 3, 63.68, 63.68, 63.476141719435134,
         31.680649353440856},
    };
    ExpectHands(cases, std::size(cases));
}
