#include <gtest/gtest.h>

#include <vector>

#include "clock/Window1.h"
#include "support/ProgramFixture.h"

namespace {

using WindowSizesTest = ProgramFixture;

std::vector<bool> sizeMarks(class Window1& window)
{
    return {window.View100pc()->Checked(), window.View75pc()->Checked(), window.View50pc()->Checked()};
}

struct Layout {
    int width, height;
    int cvsLeft, cvsWidth, cvsHeight;
    bool canvas1Visible;
    int canvas1Left, canvas1Width, canvas1Height;
    std::vector<bool> marks;

    static Layout Of(class Window1& w)
    {
        return {w.Width(),           w.Height(),          w.cvs->Left(),        w.cvs->Width(),
                w.cvs->Height(),     w.Canvas1->Visible(), w.Canvas1->Left(),    w.Canvas1->Width(),
                w.Canvas1->Height(), sizeMarks(w)};
    }
    bool operator==(const Layout& o) const
    {
        return width == o.width && height == o.height && cvsLeft == o.cvsLeft && cvsWidth == o.cvsWidth &&
               cvsHeight == o.cvsHeight && canvas1Visible == o.canvas1Visible && canvas1Left == o.canvas1Left &&
               canvas1Width == o.canvas1Width && canvas1Height == o.canvas1Height && marks == o.marks;
    }
};

void PrintTo(const Layout& l, std::ostream* os)
{
    *os << l.width << "x" << l.height << " cvs " << l.cvsLeft << ";" << l.cvsWidth << "x" << l.cvsHeight
        << " Canvas1 " << (l.canvas1Visible ? "shown " : "hidden ") << l.canvas1Left << ";" << l.canvas1Width << "x"
        << l.canvas1Height << " marks " << l.marks[0] << l.marks[1] << l.marks[2];
}

TEST_F(WindowSizesTest, EachSizeWithAndWithoutTheDigitalDisplay)
{
    struct Case {
        int percent;
        bool withDigital;
        Layout layout;
    } cases[] = {
        {50, true, {700, 430, 0, 375, 375, true, 375, 325, 375, {false, false, true}}},
        {75, true, {1050, 617, 0, 562, 562, true, 562, 488, 562, {false, true, false}}},
        {100, true, {1400, 805, 0, 750, 750, true, 750, 650, 750, {true, false, false}}},
        {50, false, {435, 430, 30, 375, 375, false, 405, 325, 375, {false, false, true}}},
        {75, false, {562, 617, 0, 562, 562, false, 562, 488, 562, {false, true, false}}},
        {100, false, {750, 805, 0, 750, 750, false, 750, 650, 750, {true, false, false}}},
    };
    auto window = Window1();
    // Each row starts from every other row, so no value is left over from the one before.
    for (const Case& from : cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(from.percent) + (from.withDigital ? " with" : " without") + " to " +
                         std::to_string(c.percent) + (c.withDigital ? " with" : " without"));
            window->ResizeWindow(from.percent, from.withDigital);
            window->ResizeWindow(c.percent, c.withDigital);
            EXPECT_EQ(Layout::Of(*window), c.layout);
            EXPECT_EQ(window->cvs->Top(), 0);
            EXPECT_EQ(window->Canvas1->Top(), 0);
        }
    }
}

TEST_F(WindowSizesTest, OtherPercentsChangeNothing)
{
    auto window = Window1();
    window->ResizeWindow(75, true);
    const Layout before = Layout::Of(*window);
    for (int percent : {0, 60, 49, 101, -75}) {
        SCOPED_TRACE(percent);
        window->ResizeWindow(percent, false);
        EXPECT_EQ(Layout::Of(*window), before);
    }
}

TEST_F(WindowSizesTest, TheBottomBarFollowsTheWindowsCorner)
{
    auto window = Window1();
    const int right = window->Width() - (window->GroupBox1->Left() + window->GroupBox1->Width());
    const int bottom = window->Height() - (window->GroupBox1->Top() + window->GroupBox1->Height());
    for (int percent : {50, 75, 100}) {
        SCOPED_TRACE(percent);
        window->ResizeWindow(percent, true);
        EXPECT_EQ(window->Width() - (window->GroupBox1->Left() + window->GroupBox1->Width()), right);
        EXPECT_EQ(window->Height() - (window->GroupBox1->Top() + window->GroupBox1->Height()), bottom);
        EXPECT_GE(window->GroupBox1->Top(), window->cvs->Height()) << "the bar lies under the clock";
    }
}

} // namespace
