/*
 * Checks what one clock tick draws for the dock. The tile gets the dial picture and then the hands
 * for the current mode. The mask picture is drawn into a target of its own. The dock item counts
 * one update per tick. The icon built through the mask stays the same pixel for pixel when the
 * window size or the digital display changes. The fixture opens the window before each test, and
 * the checks read the drawing lines the ClockTest fixture records.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ClockTest.h"
#include "app/App.h"
#include "framework/Controls.h"
#include "framework/DockItem.h"
#include "framework/PaintTarget.h"
#include "framework/Picture.h"

using testing::ElementsAre;

class DockClockTest : public ClockTest {
protected:
    void SetUp() override
    {
        ClockTest::SetUp();
        OpenWindow();
    }

    // Tile yields the recorded lines of the target the dock graphics were copied into, in the
    // order they were drawn.
    std::vector<std::string> Tile() const { return DrawnInto(CopiedInto(DockGraphics())); }
    std::vector<std::string> MaskDrawing() const
    {
        std::vector<std::string> lines;
        // Scans every recorded line. It keeps the drawing of the last target whose line starts
        // with the mask picture; rfind at position 0 is a prefix test. If no line matches, the
        // result is empty.
        for (const Recorded& r : recorded)
            if (r.line.rfind("DrawPicture alarmclock128mask", 0) == 0)
                lines = DrawnInto(r.target);
        return lines;
    }
    // Returns a reference to the live icon image, so a later Tick can change what it shows.
    // Callers that compare across ticks copy it first.
    const QImage& Icon() const { return App()->DockItem().IconPicture()->Target().image(); }
};

TEST_F(DockClockTest, HandsOfEachModeOverTheDialWithItsMask)
{
    // In time-of-day mode the red second hand is drawn before the black hub oval, so the hub
    // covers its root. The quiz draws no second hand at all.
    const struct {
        const char* name;
        bool isClock;
        std::vector<std::string> tile;
    } cases[] = {
        {"time of day, 03:00:15: the second hand under the hub",
         true,
         {"DrawPicture alarmclock128 0 0", "DrawLine 63 63 114 62 pen 2x2 #aa0000", "FillOval 58 58 12 12 #000000",
          "DrawLine 63 63 63 25 pen 2x2 #000000", "DrawLine 63 63 95 63 pen 3x3 #000000"}},
        {"quiz, 3:00",
         false,
         {"DrawPicture alarmclock128 0 0", "FillOval 58 58 12 12 #000000", "DrawLine 63 63 63 25 pen 2x2 #000000",
          "DrawLine 63 63 95 63 pen 3x3 #000000"}},
    };
    // The same 3:00 shows in both modes: the minute hand runs up to 63 25 and the hour hand runs
    // right to 95 63. At 15 seconds the second hand points right, to 114 62.
    SetTime(3, 0, 15);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->IsClock = c.isClock;
        window->hour = "3";
        window->minute = "0";
        // Reading the count before the tick lets the test require exactly one dock update per tick
        // in each mode.
        const int updates = App()->DockItem().Updates();
        Tick();
        EXPECT_EQ(Tile(), c.tile);
        EXPECT_THAT(MaskDrawing(), ElementsAre("DrawPicture alarmclock128mask 0 0"));
        EXPECT_EQ(App()->DockItem().Updates(), updates + 1);
    }
}

TEST_F(DockClockTest, IconShowsThroughTheMaskOnlyAndIsTheSameAtEverySize)
{
    window->IsClock = true;
    SetTime(9, 30, 0);
    UseSize(100);
    Tick();
    // Copied because Icon() refers to the image the next Tick redraws.
    const QImage atFull = Icon().copy();
    // The corners lie outside the mask and stay transparent, while the hub at the centre shows
    // black.
    EXPECT_EQ(atFull.pixelColor(2, 2).alpha(), 0);
    EXPECT_EQ(atFull.pixelColor(125, 125).alpha(), 0);
    EXPECT_EQ(atFull.pixelColor(64, 64), QColor(Qt::black));

    // Both a smaller window and a hidden digital display must leave the icon unchanged.
    UseSize(50);
    window->displayDigital = false;
    Tick();
    EXPECT_EQ(Icon(), atFull);
}
