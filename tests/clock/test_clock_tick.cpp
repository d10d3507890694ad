/*
 * Tests what one tick of the clock's timer does: the time texts it writes, the calls it draws into
 * the dial (cvs), the digital display (Canvas1) and the dock tile, and the pictures these end up
 * with. Dial and Digital follow the copy into each canvas back to the buffer it came from, so the
 * tests see the calls that composed it off screen. Each test sets the time with SetTime, and the
 * size with UseSize where it matters, before calling Tick.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ClockTest.h"
#include "framework/Controls.h"
#include "framework/PaintTarget.h"
#include "media/Assets.h"

using testing::ElementsAre;

class ClockTickTest : public ClockTest {
protected:
    void SetUp() override
    {
        ClockTest::SetUp();
        OpenWindow();
    }

    // CopiedInto finds the buffer copied into the canvas on the last tick. DrawnInto lists the
    // calls made into that buffer.
    std::vector<std::string> Dial() const { return DrawnInto(CopiedInto(window->cvs->Graphics().get())); }
    std::vector<std::string> Digital() const { return DrawnInto(CopiedInto(window->Canvas1->Graphics().get())); }
};

TEST_F(ClockTickTest, TimeOfDayWritesTheTimeAndDrawsItsAmPm)
{
    // In time of day, hour takes the 12-hour form with two digits (13 gives "01", 0 gives "00").
    // twentyfourhour has no leading zero (9 gives "9").
    const struct {
        const char* name;
        int h, m, s;
        const char *hour, *minute, *second, *twentyfourhour, *ampm;
    } cases[] = {
        {"00:07:03, midnight stays hour 0", 0, 7, 3, "00", "07", "03", "0", "AM"},
        {"09:30:00, no leading zero in 24 hours", 9, 30, 0, "09", "30", "00", "9", "AM"},
        {"11:59:59", 11, 59, 59, "11", "59", "59", "11", "AM"},
        {"12:00:00", 12, 0, 0, "12", "00", "00", "12", "PM"},
        {"13:05:09", 13, 5, 9, "01", "05", "09", "13", "PM"},
        {"23:10:10", 23, 10, 10, "11", "10", "10", "23", "PM"},
    };
    window->IsClock = true;
    // A marker value, so the test can show that the time-of-day tick leaves displayhour alone.
    window->displayhour = "07";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetTime(c.h, c.m, c.s);
        Tick();
        EXPECT_EQ(window->hour, c.hour);
        EXPECT_EQ(window->minute, c.minute);
        EXPECT_EQ(window->second, c.second);
        EXPECT_EQ(window->twentyfourhour, c.twentyfourhour);
        EXPECT_EQ(window->displayhour, "07");
        const auto dial = Dial();
        const auto digital = Digital();
        // The dial's second call and the digital display's third are the AM/PM label. Their first
        // 13 characters are "DrawString " (11) plus the two letters.
        ASSERT_GE(dial.size(), 2u);
        ASSERT_EQ(digital.size(), 3u);
        EXPECT_EQ(dial[1].substr(0, 13), std::string("DrawString ") + c.ampm);
        EXPECT_EQ(digital[2].substr(0, 13), std::string("DrawString ") + c.ampm);
    }
}

TEST_F(ClockTickTest, QuizRewritesNewTimesTextsWithTwoDigits)
{
    // In quiz mode the tick reads hour and minute as typed and keeps hour as it is. displayhour
    // becomes the 12-hour form with two digits (24 gives "12", 13 gives "01"). twentyfourhour
    // becomes two digits (9 gives "09"). minute gains a leading zero and second resets to "00".
    const struct {
        const char *name, *hour, *minute;
        const char *displayhour, *twentyfourhour, *minuteAfter, *ampm;
    } cases[] = {
        {"24:0, the afternoon's twelve o'clock", "24", "0", "12", "24", "00", "PM"},
        {"9:30", "9", "30", "09", "09", "30", "AM"},
        {"1:5", "1", "5", "01", "01", "05", "AM"},
        {"1:05, as the previous tick left it", "1", "05", "01", "01", "05", "AM"},
        {"12:35", "12", "35", "12", "12", "35", "PM"},
        {"13:0", "13", "0", "01", "13", "00", "PM"},
    };
    window->IsClock = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->hour = c.hour;
        window->minute = c.minute;
        // second starts at "59" so that its reset to "00" shows.
        window->second = "59";
        // The second tick reads the texts the first one rewrote and must leave them as they are.
        for (int tick = 0; tick < 2; ++tick) {
            Tick();
            EXPECT_EQ(window->hour, c.hour);
            EXPECT_EQ(window->displayhour, c.displayhour);
            EXPECT_EQ(window->twentyfourhour, c.twentyfourhour);
            EXPECT_EQ(window->minute, c.minuteAfter);
            EXPECT_EQ(window->second, "00");
        }
        const auto digital = Digital();
        ASSERT_EQ(digital.size(), 3u);
        EXPECT_EQ(digital[2].substr(0, 13), std::string("DrawString ") + c.ampm);
    }
}

// Each clock is composed off screen and reaches its target in one copy: Canvas1, then cvs, then the
// dock tile, in both modes.
TEST_F(ClockTickTest, CopiesCanvas1ThenCvsThenTheDockTile)
{
    SetTime(10, 9, 8);
    const Graphics* canvas1 = window->Canvas1->Graphics().get();
    const Graphics* cvs = window->cvs->Graphics().get();
    for (bool isClock : {true, false}) {
        SCOPED_TRACE(isClock ? "time of day" : "quiz");
        window->IsClock = isClock;
        // The quiz pass reads these; the time-of-day pass takes its time from the clock.
        window->hour = "4";
        window->minute = "20";
        Tick();
        std::vector<std::string> copies;
        // Only calls into the two canvases and the dock tile are kept. Each must be a single
        // DrawPicture of the buffer at 0 0, in this order.
        for (const Recorded& r : recorded)
            if (r.target == canvas1 || r.target == cvs || r.target == DockGraphics())
                copies.push_back((r.target == canvas1 ? "Canvas1 " : r.target == cvs ? "cvs " : "dock ") + r.line);
        EXPECT_THAT(copies, ElementsAre("Canvas1 DrawPicture buffer 0 0", "cvs DrawPicture buffer 0 0",
                                        "dock DrawPicture buffer 0 0"));
    }
}

TEST_F(ClockTickTest, TimeOfDayDialOnTheFullSizeCanvasAtMidnight)
{
    // At 100 % cvs is 750 by 750. Each coordinate is the DialGeometry value at midnight,
    // truncated: the hub 358.97 becomes 358, the hour hand's tip 270.625 becomes 270, and its pen
    // 10 stays 10 while the minute pen 7.5 becomes 7.
    UseSize(100);
    window->IsClock = true;
    SetTime(0, 0, 0);
    Tick();
    // The values of the drawing table, each converted by truncation where it is handed over.
    EXPECT_THAT(Dial(), ElementsAre("DrawPicture alarmclock 0 0 750 750 0 0 750 750",
                                    "DrawString AM 359 434 Times 24 #009900",
                                    "FillOval 358 358 32 32 #000000",
                                    "DrawLine 368 368 368 240 pen 7x7 #000000",
                                    "DrawLine 368 368 368 270 pen 10x10 #000000",
                                    "FillOval 366 366 16 16 #aa0000",
                                    "DrawLine 372 372 372 218 pen 5x5 #aa0000",
                                    "FillOval 372 372 4 4 #000000"));
}

TEST_F(ClockTickTest, QuizDialHasTheHubAndTwoHandsOnly)
{
    // The quiz dial has no second hand, red disc or centre dot. The minute hand (to 224, from
    // 224.1) is drawn before the hour hand (to 372 269, from 372.79 and 269.10). Hour "12" reads
    // as PM.
    UseSize(100);
    window->IsClock = false;
    window->hour = "12";
    window->minute = "0";
    Tick();
    EXPECT_THAT(Dial(), ElementsAre("DrawPicture alarmclock 0 0 750 750 0 0 750 750",
                                    "DrawString PM 359 434 Times 24 #009900",
                                    "FillOval 360 360 30 30 #000000",
                                    "DrawLine 373 373 373 224 pen 7x7 #000000",
                                    "DrawLine 373 373 372 269 pen 7x7 #000000"));
}

// What the numbers cannot show: which element lies over which.
TEST_F(ClockTickTest, RedDiscOverTheHandsSecondHandOverTheDiscCentreDotOnTop)
{
    UseSize(100);
    window->IsClock = true;
    SetTime(0, 0, 0);
    Tick();
    const QImage& dial = window->cvs->Target().image();
    // Each point lies where two elements overlap, so its colour tells which was drawn last.
    // #aa0000 is the red of both the disc and the second hand.
    const struct {
        const char* name;
        int x, y;
        QColor colour;
    } cases[] = {
        {"red disc over the hour hand", 367, 372, QColor(0xaa, 0, 0)},
        {"second hand over the hour and minute hands", 372, 300, QColor(0xaa, 0, 0)},
        {"minute hand beyond the hour hand", 366, 250, Qt::black},
        {"centre dot over the disc and the second hand", 373, 373, Qt::black},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dial.pixelColor(c.x, c.y), c.colour);
    }
}

TEST_F(ClockTickTest, DialPictureFollowsRomanAtTheNextTick)
{
    window->IsClock = true;
    SetTime(8, 15, 0);
    // true, false, true checks the picture switches both ways, each on the very tick after roman
    // is set.
    for (bool roman : {true, false, true}) {
        SCOPED_TRACE(roman ? "roman" : "normal");
        window->roman = roman;
        Tick();
        ASSERT_FALSE(Dial().empty());
        EXPECT_EQ(Dial().front(), std::string("DrawPicture ") + (roman ? "alarmclock2" : "alarmclock")
                                      + " 0 0 750 750 0 0 750 750");
    }
}

TEST_F(ClockTickTest, DigitalTimeTextByFormAndMode)
{
    // In time of day the text comes from the clock (15:04:05). In quiz mode it comes from hour and
    // minute, with seconds of 00 (15 and 5 give 15:05:00). The 12-hour form shows 15 as 03.
    const struct {
        const char* name;
        bool show24hrclock, isClock;
        const char* text;
    } cases[] = {
        {"12 hours, time of day", false, true, "03:04:05"},
        {"24 hours, time of day", true, true, "15:04:05"},
        {"12 hours, quiz", false, false, "03:05:00"},
        {"24 hours, quiz", true, false, "15:05:00"},
    };
    // At 100 % the Digi picture is 650 by 750 and the time is at 135 325, with size 72 truncated
    // from 72.45.
    UseSize(100);
    SetTime(15, 4, 5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->show24hrclock = c.show24hrclock;
        window->IsClock = c.isClock;
        window->hour = "15";
        window->minute = "5";
        Tick();
        EXPECT_THAT(Digital(), ElementsAre("DrawPicture Digi 0 0 650 750 0 0 650 750",
                                           std::string("DrawString ") + c.text + " 135 325 Times 72 #000055",
                                           "DrawString PM 98 355 Times 18 #000055"));
    }
}

// Text sizes follow the window's height, positions the canvas's height.
TEST_F(ClockTickTest, DialAndDigitalDisplayAtEachSize)
{
    // Each row is the DigitalGeometry and AmPmLabel values for that size, truncated. At 75 % the
    // label size 18.51 becomes 18, the time size 55.53 becomes 55, and the time's place 101.16
    // 243.53 becomes 101 243.
    const struct {
        int percent;
        const char *dialPicture, *label, *digi, *time, *ampm;
    } cases[] = {
        {100, "DrawPicture alarmclock 0 0 750 750 0 0 750 750", "DrawString AM 359 434 Times 24 #009900",
         "DrawPicture Digi 0 0 650 750 0 0 650 750", "DrawString 10:09:08 135 325 Times 72 #000055",
         "DrawString AM 98 355 Times 18 #000055"},
        {75, "DrawPicture alarmclock 0 0 562 562 0 0 750 750", "DrawString AM 269 325 Times 18 #009900",
         "DrawPicture Digi 0 0 488 562 0 0 650 750", "DrawString 10:09:08 101 243 Times 55 #000055",
         "DrawString AM 73 266 Times 13 #000055"},
        {50, "DrawPicture alarmclock 0 0 375 375 0 0 750 750", "DrawString AM 179 217 Times 12 #009900",
         "DrawPicture Digi 0 0 325 375 0 0 650 750", "DrawString 10:09:08 67 162 Times 38 #000055",
         "DrawString AM 49 177 Times 9 #000055"},
    };
    window->IsClock = true;
    SetTime(10, 9, 8);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        UseSize(c.percent);
        Tick();
        const auto dial = Dial();
        ASSERT_GE(dial.size(), 2u);
        EXPECT_EQ(dial[0], c.dialPicture);
        EXPECT_EQ(dial[1], c.label);
        EXPECT_THAT(Digital(), ElementsAre(c.digi, c.time, c.ampm));
        // cvs stays square with side percent × 750 / 100 in integer arithmetic: 75 gives 562.
        EXPECT_EQ(window->cvs->Target().image().size(), QSize(c.percent * 750 / 100, c.percent * 750 / 100));
    }
}

// The tick reads neither the layout nor the window's visibility.
TEST_F(ClockTickTest, DrawsTheDigitalDisplayWhileItIsHidden)
{
    // The digital layout, the canvas and the window are all hidden first, to show that none of
    // them stops Canvas1 from being drawn. The opaque pixel shows the composed picture reached it.
    window->displayDigital = false;
    window->Canvas1->SetVisible(false);
    window->Hide();
    SetTime(10, 9, 8);
    Tick();
    EXPECT_EQ(Digital().size(), 3u);
    EXPECT_EQ(window->Canvas1->Target().image().pixelColor(10, 10).alpha(), 255);
}
