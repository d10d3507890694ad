/*
 * Drives Window1's fade timers by calling Fire by hand and records the transparency level after
 * each tick. The tests check the counter count3 left at the end, the chain in which a fade-out
 * resizes at its last tick and starts a fade-in, the quit fade, the View menu's state during a
 * chain and the start-up introduction timer. The fixture creates the app because the quit path
 * needs it. Every case runs on the same window, so each case sets the state it depends on first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Window2.h"
#include "clock/Window1.h"
#include "support/ProgramFixture.h"

namespace {

class FadesTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        CreateApp(); // quitting saves the preferences through it
        window = Window1();
    }

    /// Fires the timer until it stops (at most `limit` ticks) and returns the kit's level after each tick.
    std::vector<int> run(::Timer& timer, int limit = 100)
    {
        std::vector<int> levels;
        // The mode is checked before each fire, so a timer that is already off gives an empty
        // list. The limit stops a timer that never turns itself off.
        for (int tick = 0; tick < limit && timer.Mode() != 0; ++tick) {
            timer.Fire();
            levels.push_back(window->TransparencyLevel());
        }
        return levels;
    }

    /// A fade-in that ends at its next tick.
    void finishFadeIn()
    {
        // With the counter already at 0, the one fire that follows ends the fade-in.
        window->count3 = 0;
        window->FadeIn();
        window->WindowFadeInTimer->Fire();
    }

    Ref<class Window1> window;
};

TEST_F(FadesTest, FadeInStartsInvisibleAndRedraws)
{
    // The window starts opaque at level 0. FadeIn must jump it to 255 at once, before any tick.
    window->count3 = 255;
    window->SetTransparencyLevel(0);
    bool painted = false;
    window->cvs->OnPaint = [&](Graphics&) { painted = true; };
    window->FadeIn();
    EXPECT_EQ(window->TransparencyLevel(), 255);
    EXPECT_EQ(window->WindowFadeInTimer->Mode(), 2);
    EXPECT_FALSE(window->DoingTransition) << "FadeIn leaves the chain flag alone";
    window->RunPendingRepaints();
    EXPECT_TRUE(painted) << "the whole window is redrawn";
}

TEST_F(FadesTest, LevelsOfEachFade)
{
    // Each case runs one fade to its end from the given counter and start-up state.
    struct Case {
        const char* name;
        bool doneStartingUp;
        int count3;
        bool fadeOut; ///< FadeOut, else FadeIn
        std::vector<int> levels; ///< after each tick, as the window shows them; the last is the end
        // Value of count3 once the timer has stopped.
        int count3After;
    } cases[] = {
        {"start-up fade-in", false, 255, false,
         {255, 247, 239, 231, 223, 215, 207, 199, 191, 183, 175, 167, 159, 151, 143, 135, 127,
          119, 111, 103, 95,  87,  79,  71,  63,  55,  47,  39,  31,  23,  15,  7,   0},
         -1},
        {"later fade-in", true, 255, false, {255, 235, 215, 195, 175, 155, 135, 115, 95, 75, 55, 35, 15, 0}, -5},
        // A level below 0 shows opaque; the last tick resizes and starts the fade-in at 255.
        {"fade-out after the start-up fade-in", true, -1, true,
         {0, 19, 39, 59, 79, 99, 119, 139, 159, 179, 199, 219, 239, 255}, 255},
        {"fade-out after a later fade-in", true, -5, true,
         {0, 15, 35, 55, 75, 95, 115, 135, 155, 175, 195, 215, 235, 255}, 255},
        {"fade-out from a level above 0", true, 95, true, {95, 115, 135, 155, 175, 195, 215, 235, 255}, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->doneStartingUp = c.doneStartingUp;
        window->count3 = c.count3;
        ::Timer& timer = c.fadeOut ? *window->WindowFadeOutTimer : *window->WindowFadeInTimer;
        if (c.fadeOut)
            window->FadeOut();
        else
            window->FadeIn();
        // Each fade sets its starting level before its first tick: FadeOut at 0 and FadeIn at 255.
        EXPECT_EQ(window->TransparencyLevel(), c.fadeOut ? 0 : 255);

        EXPECT_EQ(run(timer), c.levels);
        EXPECT_EQ(window->count3, c.count3After);
        if (c.fadeOut) {
            EXPECT_EQ(window->WindowFadeInTimer->Mode(), 2) << "the fade-out ends in a fade-in";
            // Stops the fade-in the fade-out started, so it cannot step the next case.
            window->WindowFadeInTimer->SetMode(0);
        } else {
            // A finished fade-in sets doneStartingUp, the start-up one as well.
            EXPECT_TRUE(window->doneStartingUp);
        }
    }
}

TEST_F(FadesTest, QuitFadeThenQuit)
{
    window->QuitFadeTimer->SetMode(2);
    std::vector<int> levels;
    // Level steps by 20 from 0 over 13 ticks, and FadeOutDone stays false throughout. The
    // fourteenth fire takes count4 to 240 + 20 = 260, sets the flag and quits.
    for (int tick = 1; tick <= 13; ++tick) {
        window->QuitFadeTimer->Fire();
        levels.push_back(window->TransparencyLevel());
        EXPECT_FALSE(window->FadeOutDone);
    }
    EXPECT_EQ(levels, (std::vector<int>{0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 240}));
    window->QuitFadeTimer->Fire();
    EXPECT_TRUE(window->FadeOutDone);
    EXPECT_EQ(window->count4, 260);
    EXPECT_TRUE(window->IsClosed()) << "Quit closed the windows";
    EXPECT_EQ(window->QuitFadeTimer->Mode(), 2) << "the timer is left on";
}

TEST_F(FadesTest, ChainResizesOnceWithTheValuesAtTheResizeTick)
{
    struct Case {
        const char* name;
        int secondFadeOutAfter; ///< ticks before a second FadeOut; 0 for none
        int ticksToResize;
    } cases[] = {{"one FadeOut", 0, 14}, {"a second FadeOut during the fade-out", 5, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts at 100% and counts the ticks from count3 −5, which takes 14 ticks up to
        // the resize.
        window->ResizeWindow(100, true);
        window->doneStartingUp = true;
        window->count3 = -5;
        window->percent = 50;
        window->displayDigital = true;
        window->FadeOut();
        EXPECT_TRUE(window->DoingTransition);

        std::vector<int> widths;
        int tick = 0;
        while (window->WindowFadeOutTimer->Mode() != 0 && tick < 50) {
            // In the second case FadeOut is called again on tick 5. The level falls back to 0, but
            // the counter keeps its place, so the tick count does not change.
            if (++tick == c.secondFadeOutAfter) {
                const int counter = window->count3;
                window->FadeOut();
                EXPECT_EQ(window->TransparencyLevel(), 0) << "the level jumps back";
                EXPECT_EQ(window->count3, counter) << "but the counter goes on";
            }
            // displayDigital turns false only once the counter nears the top. The single 435-wide
            // resize then shows that the layout reads the flag as it stands at the resize tick,
            // not as it stood when the fade-out began.
            if (window->count3 >= 250)
                window->displayDigital = false; // what holds at the resize tick counts
            window->WindowFadeOutTimer->Fire();
            widths.push_back(window->Width());
        }
        EXPECT_EQ(tick, c.ticksToResize);
        EXPECT_EQ(std::count(widths.begin(), widths.end(), 435), 1) << "one resize, at the last tick";
        EXPECT_EQ(widths.back(), 435);
        EXPECT_EQ(window->WindowFadeInTimer->Mode(), 2);
        EXPECT_TRUE(window->DoingTransition);

        // The fade-in that follows takes 14 ticks, from 255 down to 0 by 20, and clears
        // DoingTransition when it ends.
        EXPECT_EQ(run(*window->WindowFadeInTimer).size(), 14u);
        EXPECT_FALSE(window->DoingTransition);
        EXPECT_EQ(window->TransparencyLevel(), 0);
    }
}

TEST_F(FadesTest, FadeOutDuringAFadeInStillEndsInOneResize)
{
    struct Case {
        const char* name;
        bool doneStartingUp;
        int fadeInTicksFirst;
    } cases[] = {{"during a later fade-in", true, 3}, {"during the start-up fade-in", false, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->ResizeWindow(100, true);
        window->doneStartingUp = c.doneStartingUp;
        window->count3 = 255;
        window->FadeIn();
        // The start-up case runs more fade-in ticks first, because its steps are smaller.
        for (int tick = 0; tick < c.fadeInTicksFirst; ++tick)
            window->WindowFadeInTimer->Fire();
        window->percent = 75;
        window->displayDigital = true;
        window->FadeOut();

        // The fade-out ticks twice as often as the fade-in.
        int resizes = 0;
        // Each round gives the fade-out two fires to one fade-in fire. Both timers step the same
        // count3, yet the chain must still resize only once, to 1050 for 75%, and leave the
        // counter at 255 for the fade-in that follows.
        for (int round = 0; round < 100 && window->WindowFadeOutTimer->Mode() != 0; ++round) {
            for (int out = 0; out < 2 && window->WindowFadeOutTimer->Mode() != 0; ++out) {
                const int width = window->Width();
                window->WindowFadeOutTimer->Fire();
                resizes += window->Width() != width;
            }
            if (window->WindowFadeOutTimer->Mode() != 0)
                window->WindowFadeInTimer->Fire();
        }
        EXPECT_EQ(resizes, 1);
        EXPECT_EQ(window->Width(), 1050);
        EXPECT_EQ(window->count3, 255);
        EXPECT_EQ(window->WindowFadeInTimer->Mode(), 2) << "the fade-in that was never stopped steps the new one";
        run(*window->WindowFadeInTimer);
        EXPECT_FALSE(window->DoingTransition);
        EXPECT_EQ(window->TransparencyLevel(), 0);
    }
}

// The fade-in's end test finds the counter at 0 or below before the fade-out has ticked: the fade-in
// ends, and with it the chain's hold on the View menu, while the fade-out goes on to its resize.
TEST_F(FadesTest, AFadeInEndingBeforeTheFadeOutsFirstTickEnablesTheViewMenuForTheRestOfTheChain)
{
    window->doneStartingUp = true;
    window->count3 = 255;
    window->FadeIn();
    // Stops as soon as the counter reaches 0 or below, one fire before the fade-in would notice
    // and end.
    while (window->count3 > 0)
        window->WindowFadeInTimer->Fire();
    window->percent = 50;
    window->FadeOut();
    window->UpdateMenuItems();
    // FadeOut has started a chain, so the View menu is disabled.
    EXPECT_FALSE(window->ViewMenu()->Enabled());

    // This fire ends the fade-in at level 0 and releases the menu even though the fade-out still
    // runs.
    window->WindowFadeInTimer->Fire();
    EXPECT_EQ(window->WindowFadeInTimer->Mode(), 0);
    EXPECT_EQ(window->TransparencyLevel(), 0);
    EXPECT_EQ(window->WindowFadeOutTimer->Mode(), 2) << "the fade-out goes on";
    window->UpdateMenuItems();
    EXPECT_TRUE(window->ViewMenu()->Enabled()) << "enabled mid-chain";

    int resizes = 0;
    // The menu must stay enabled through every fade-out tick, including the one that resizes.
    for (int tick = 0; tick < 50 && window->WindowFadeOutTimer->Mode() != 0; ++tick) {
        const int width = window->Width();
        window->WindowFadeOutTimer->Fire();
        resizes += window->Width() != width;
        window->UpdateMenuItems();
        EXPECT_TRUE(window->ViewMenu()->Enabled());
    }
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(window->WindowFadeInTimer->Mode(), 2) << "the resize ends in a fade-in";
    window->UpdateMenuItems();
    EXPECT_TRUE(window->ViewMenu()->Enabled());
}

TEST_F(FadesTest, IntroductionTimerStartsOnceAfterTheSplashHasShown)
{
    struct Case {
        const char* name;
        bool splashShowing;
        int timer2Mode;
    } cases[] = {
        {"the splash has not come to the front yet", false, 0},
        {"the first fade-in to find it", true, 1},
        {"a later fade-in", true, 0},
    };
    // The cases share the window in order: the third relies on onlyonstartup, which the second
    // set.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window2()->Window2Showing = c.splashShowing;
        window->Timer2->SetMode(0);
        finishFadeIn();
        // Timer2 is switched to mode 1 only by the first finished fade-in that sees the splash
        // window showing. Its period stays 3000 in every case.
        EXPECT_EQ(window->Timer2->Mode(), c.timer2Mode);
        EXPECT_EQ(window->Timer2->Period(), 3000);
        EXPECT_EQ(window->onlyonstartup, c.splashShowing);
        EXPECT_TRUE(window->doneStartingUp);
    }
}

} // namespace
