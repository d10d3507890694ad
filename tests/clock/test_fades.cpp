#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Window2.h"
#include "clock/Window1.h"
#include "support/ProgramFixture.h"

namespace {

std::vector<int> steps(int from, int step, int count)
{
    std::vector<int> levels;
    for (int k = 0; k < count; ++k)
        levels.push_back(from + step * k);
    return levels;
}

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
        for (int tick = 0; tick < limit && timer.Mode() != 0; ++tick) {
            timer.Fire();
            levels.push_back(window->TransparencyLevel());
        }
        return levels;
    }

    /// A fade-in that ends at its next tick.
    void finishFadeIn()
    {
        window->count3 = 0;
        window->FadeIn();
        window->WindowFadeInTimer->Fire();
    }

    Ref<class Window1> window;
};

TEST_F(FadesTest, FadeInStartsInvisibleAndRedraws)
{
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
    struct Case {
        const char* name;
        bool doneStartingUp;
        int count3;
        bool fadeOut; ///< FadeOut, else FadeIn
        std::vector<int> levels; ///< after each tick, as the window shows them (0 to 255)
        int count3After;
    } cases[] = {
        {"start-up fade-in", false, 255, false, steps(255, -8, 32), -1},
        {"later fade-in", true, 255, false, steps(255, -20, 13), -5},
        {"fade-out after the start-up fade-in", true, -1, true, steps(-1, 20, 13), 255},
        {"fade-out after a later fade-in", true, -5, true, steps(-5, 20, 13), 255},
        {"fade-out from a level above 0", true, 95, true, steps(95, 20, 8), 255},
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
        EXPECT_EQ(window->TransparencyLevel(), c.fadeOut ? 0 : 255);

        std::vector<int> expected = c.levels;
        for (int& level : expected)
            level = std::clamp(level, 0, 255);
        expected.push_back(c.fadeOut ? 255 : 0); // the last tick: FadeIn's 255, or opaque
        EXPECT_EQ(run(timer), expected);
        EXPECT_EQ(window->count3, c.count3After);
        if (c.fadeOut) {
            EXPECT_EQ(window->WindowFadeInTimer->Mode(), 2) << "the fade-out ends in a fade-in";
            window->WindowFadeInTimer->SetMode(0);
        } else {
            EXPECT_TRUE(window->doneStartingUp);
        }
    }
}

TEST_F(FadesTest, QuitFadeThenQuit)
{
    window->QuitFadeTimer->SetMode(2);
    std::vector<int> levels;
    for (int tick = 1; tick <= 13; ++tick) {
        window->QuitFadeTimer->Fire();
        levels.push_back(window->TransparencyLevel());
        EXPECT_FALSE(window->FadeOutDone);
    }
    EXPECT_EQ(levels, steps(0, 20, 13));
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
            if (++tick == c.secondFadeOutAfter) {
                const int counter = window->count3;
                window->FadeOut();
                EXPECT_EQ(window->TransparencyLevel(), 0) << "the level jumps back";
                EXPECT_EQ(window->count3, counter) << "but the counter goes on";
            }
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
        for (int tick = 0; tick < c.fadeInTicksFirst; ++tick)
            window->WindowFadeInTimer->Fire();
        window->percent = 75;
        window->displayDigital = true;
        window->FadeOut();

        // The fade-out ticks twice as often as the fade-in.
        int resizes = 0;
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window2()->Window2Showing = c.splashShowing;
        window->Timer2->SetMode(0);
        finishFadeIn();
        EXPECT_EQ(window->Timer2->Mode(), c.timer2Mode);
        EXPECT_EQ(window->Timer2->Period(), 3000);
        EXPECT_EQ(window->onlyonstartup, c.splashShowing);
        EXPECT_TRUE(window->doneStartingUp);
    }
}

} // namespace
