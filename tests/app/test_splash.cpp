/*
 * Tests the splash window: its layout and controls, its starting transparency, the progress timer
 * that counts ticks and then hands over to the main window, the second read of the preferences at
 * hand-over, the fade-in sequence, and whether activation is remembered. start() builds the
 * program as the Open event leaves it and returns the splash. Each test drives a timer by calling
 * Fire directly instead of waiting, so the tick counts in the expectations are exact.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include <fstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Window2.h"
#include "clock/Window1.h"
#include "media/Assets.h"
#include "support/ProgramFixture.h"
#include "support/Watchdog.h"

namespace {

class SplashTest : public ProgramFixture {
protected:
    /// The program as App's Open event leaves it: main window hidden, splash shown, both splash timers on.
    Ref<class Window2> start()
    {
        // The application, then the main window, must exist before the Open event runs, because
        // the tests then inspect that same main window.
        CreateApp();
        Window1();
        App()->Event_Open();
        return Window2();
    }
};

TEST_F(SplashTest, WindowAndControls)
{
    auto splash = Window2();
    EXPECT_EQ(splash->Width(), 540);
    EXPECT_EQ(splash->Height(), 85);
    EXPECT_EQ(splash->Title(), "Loading Horavel Assets...");
    EXPECT_EQ(splash->Backdrop(), cogsbg());
    EXPECT_TRUE(splash->MenuBar().IsNil());

    struct Case {
        const char* name;
        int left, top, width, height;
    } cases[] = {{"RoundRectangle1", 64, 40, 410, 34}, {"ProgressBar1", 20, 10, 500, 20}, {"StaticText1", 20, 48, 496, 20}};
    // The cases check only the first three controls, in order. The other two entries are not
    // inspected here.
    ASSERT_EQ(splash->Controls().size(), 5u);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        auto control = splash->Controls()[i].Cast<RectControl>();
        ASSERT_FALSE(control.IsNil());
        EXPECT_EQ(control->Name(), c.name);
        EXPECT_EQ(control->Left(), c.left);
        EXPECT_EQ(control->Top(), c.top);
        EXPECT_EQ(control->Width(), c.width);
        EXPECT_EQ(control->Height(), c.height);
        EXPECT_TRUE(control->Visible());
    }
    // Before the Open event, both splash timers are off (mode 0) with a 50 ms period.
    for (auto timer : {splash->Timer1, splash->FadeInTimer}) {
        SCOPED_TRACE(timer->Name());
        EXPECT_EQ(timer->Mode(), 0);
        EXPECT_EQ(timer->Period(), 50);
    }
    EXPECT_EQ(splash->ProgressBar1->Value(), 0);
    EXPECT_EQ(splash->ProgressBar1->Maximum(), 100);
    EXPECT_EQ(splash->StaticText1->Text(), "Starting Horavel...");
}

TEST_F(SplashTest, OpensFullyTransparent)
{
    auto splash = Window2();
    // The fade starts from count3, and at 255 the window is fully transparent.
    EXPECT_EQ(splash->count3, 255);
    EXPECT_EQ(splash->TransparencyLevel(), 255);
    EXPECT_EQ(splash->count, 0);
    EXPECT_FALSE(splash->Window2Showing);
}

TEST_F(SplashTest, CountsAndHandsOverOnTheTickThatShows101)
{
    auto splash = start();
    auto main = Window1();
    struct Case {
        int tick;
        int shown;
        bool handedOver;
    } cases[] = {{1, 0, false}, {100, 99, false}, {101, 100, false}, {102, 101, true}};
    // The tick counter is shared across cases, so each case fires only the ticks it still needs,
    // for example 99 more to get from 1 to 100.
    int tick = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("tick " + std::to_string(c.tick));
        while (tick < c.tick) {
            splash->Timer1->Fire();
            ++tick;
        }
        EXPECT_EQ(splash->ProgressBar1->Value(), c.shown);
        EXPECT_EQ(splash->StaticText1->Text(), "Horavel Assets: " + std::to_string(c.shown) + "% loaded...");
        EXPECT_EQ(splash->count, c.tick);
        EXPECT_EQ(splash->Visible(), !c.handedOver);
        EXPECT_EQ(main->Visible(), c.handedOver);
        // Timer1 stays in mode 2 while it counts and goes to mode 0 at hand-over.
        EXPECT_EQ(splash->Timer1->Mode(), c.handedOver ? 0 : 2);
    }
    EXPECT_EQ(main->count3, 255);
    EXPECT_EQ(main->TransparencyLevel(), 255) << "shown, still invisible";
    EXPECT_EQ(main->WindowFadeInTimer->Mode(), 2) << "the main window's fade-in has started";
    EXPECT_EQ(splash->FadeInTimer->Mode(), 2) << "the second read of the preferences restarted it";
}

TEST_F(SplashTest, HandOverReadsThePreferencesAgain)
{
    auto splash = start();
    auto main = Window1();
    ASSERT_EQ(main->percent, 75);
    const char bytes[] = {0x42, 0x48, 0, 0, 0, 1, 0, 1}; // 50 %, no digital display, 24-hour, Roman
    // The preferences file is overwritten before the hand-over tick so that the second read picks
    // up these values instead of the 75 % asserted above.
    std::ofstream(PreferencesFolder() + "/HoravelPrefs", std::ios::binary).write(bytes, sizeof bytes);

    // Setting count to 101 lets a single Fire perform the hand-over without 101 earlier ticks.
    splash->count = 101;
    splash->Timer1->Fire();

    EXPECT_EQ(main->percent, 50);
    // At 50 % the main window is 435 pixels wide.
    EXPECT_EQ(main->Width(), 435);
    EXPECT_TRUE(main->roman);
    EXPECT_TRUE(main->twentyfourhr()->Checked());
    EXPECT_FALSE(splash->Visible());
}

TEST_F(SplashTest, FadesInFrom255To15ThenStopsAtOpaque)
{
    auto splash = start();
    std::vector<int> levels;
    // The loop stops once the timer turns itself off. The cap of 20 keeps a fade that never stops
    // from looping forever.
    while (splash->FadeInTimer->Mode() != 0 && levels.size() < 20) {
        splash->FadeInTimer->Fire();
        levels.push_back(splash->TransparencyLevel());
    }
    // Thirteen levels fall by 20, from 255 to 15, and leave count3 at -5. The fourteenth tick then
    // sets the level to 0 and stops the timer.
    EXPECT_EQ(levels, (std::vector<int>{255, 235, 215, 195, 175, 155, 135, 115, 95, 75, 55, 35, 15, 0}));
    EXPECT_EQ(splash->count3, -5);

    // Turning the stopped timer back on must not restart the fade from 255.
    splash->FadeInTimer->SetMode(2);
    splash->FadeInTimer->Fire();
    EXPECT_EQ(splash->TransparencyLevel(), 0);
    EXPECT_EQ(splash->FadeInTimer->Mode(), 0) << "a restarted fade-in runs one tick";
}

// The main window's first fade-in starts the introduction only once the splash has come to the front.
TEST_F(SplashTest, TheSplashComingToTheFrontIsRemembered)
{
    auto splash = start();
    EXPECT_FALSE(splash->Window2Showing);
    // Window activation is asynchronous, so the test waits up to kHangMs for it before checking
    // the flag.
    splash->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(splash->Widget(), kHangMs)) << "the window never became active";
    EXPECT_TRUE(splash->Window2Showing);
}

} // namespace
