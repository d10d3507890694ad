/*
 * Checks how the clock window lays itself out at its three sizes, with and without the digital
 * panel. Every pair of sizes is applied in turn, and the result is measured against the pictures'
 * sizes. Any other percent must leave the whole layout unchanged. The bottom bar must keep its
 * distance from the window's lower right corner. Layout captures the geometry and View menu marks
 * so two moments can be compared with EXPECT_EQ, and PrintTo gives gtest a readable form when they
 * differ; the tests change the window only through ResizeWindow.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "clock/Window1.h"
#include "framework/MenuBar.h"
#include "support/ProgramFixture.h"

namespace {

using WindowSizesTest = ProgramFixture;

// Checked state of the View menu's 100, 75 and 50 per cent items, in that order, which PrintTo
// prints as three digits.
std::vector<bool> sizeMarks(class Window1& window)
{
    return {window.View100pc()->Checked(), window.View75pc()->Checked(), window.View50pc()->Checked()};
}

// Snapshot of every position and size a resize can change, plus the menu marks, so an ignored
// resize can be shown to change none of them.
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
    // Member-by-member equality; a new field must be added here and in PrintTo, or a change in it
    // goes unseen.
    bool operator==(const Layout& o) const
    {
        return width == o.width && height == o.height && cvsLeft == o.cvsLeft && cvsWidth == o.cvsWidth &&
               cvsHeight == o.cvsHeight && canvas1Visible == o.canvas1Visible && canvas1Left == o.canvas1Left &&
               canvas1Width == o.canvas1Width && canvas1Height == o.canvas1Height && marks == o.marks;
    }
};

// Found by gtest through argument-dependent lookup, so a failed Layout comparison prints readable
// text; at 100 per cent with the panel the rules below give 1400x805 cvs 0;750x750 Canvas1 shown
// 750;650x750 marks 100. It indexes marks 0 to 2, which Of always fills.
void PrintTo(const Layout& l, std::ostream* os)
{
    *os << l.width << "x" << l.height << " cvs " << l.cvsLeft << ";" << l.cvsWidth << "x" << l.cvsHeight
        << " Canvas1 " << (l.canvas1Visible ? "shown " : "hidden ") << l.canvas1Left << ";" << l.canvas1Width << "x"
        << l.canvas1Height << " marks " << l.marks[0] << l.marks[1] << l.marks[2];
}

// What a person sees at each size, checked against the pictures' own sizes rather than a copy of the
// layout's table: the 750-pixel clock face and the 650 x 750 digital panel scaled to the size (to the
// pixel), side by side and flush with the window's edges, the bottom bar under them, and the View
// menu marking the item of the size.
void ExpectLayoutOfSize(class Window1& w, int percent, bool withDigital)
{
    // At 75 the clock side must be within a pixel of 562.5, so 562 and 563 both pass; the panel
    // must likewise be within a pixel of 487.5.
    const double scale = percent / 100.0;
    const int side = w.cvs->Width();
    EXPECT_EQ(w.cvs->Height(), side) << "the clock is square";
    EXPECT_NEAR(side, 750 * scale, 1.0);
    EXPECT_EQ(w.cvs->Top(), 0);
    EXPECT_EQ(w.Canvas1->Visible(), withDigital);
    if (withDigital) {
        EXPECT_EQ(w.cvs->Left(), 0);
        EXPECT_EQ(w.Canvas1->Left(), side) << "the panel stands right of the clock";
        EXPECT_EQ(w.Canvas1->Top(), 0);
        EXPECT_NEAR(w.Canvas1->Width(), 650 * scale, 1.0);
        EXPECT_EQ(w.Canvas1->Height(), side);
        EXPECT_EQ(w.Width(), w.Canvas1->Left() + w.Canvas1->Width()) << "no margin right of the panel";
    } else {
        // Without the panel the window may be wider than the clock, so the left margin must equal
        // the right one: a 1000-wide window with a 750 side needs Left 125.
        EXPECT_EQ(w.Width() - side, 2 * w.cvs->Left()) << "the clock is centred";
    }
    // Everything below the square clock counts as the bar, so the window is the side plus 55 tall,
    // 805 at 100 per cent.
    const int bar = w.Height() - side;
    EXPECT_EQ(bar, 55) << "the bottom bar's strip";
    for (const auto& box : {w.GroupBox1, w.GroupBox2, w.GroupBox3}) {
        SCOPED_TRACE(box->Name());
        EXPECT_GE(box->Left(), 0) << "the bar fits the window";
        EXPECT_LE(box->Left() + box->Width(), w.Width());
        EXPECT_GE(box->Top(), side);
        EXPECT_LE(box->Top() + box->Height(), w.Height());
    }
    // Looked up by name through the menu bar, a second route from the View accessors that
    // sizeMarks uses; only the item of the current size may be checked.
    const std::map<int, std::string> itemOfSize = {{50, "View50pc"}, {75, "View75pc"}, {100, "View100pc"}};
    for (const auto& [size, item] : itemOfSize)
        EXPECT_EQ(w.MenuBar()->Lookup(item)->Checked(), size == percent) << item;
}

TEST_F(WindowSizesTest, EachSizeWithAndWithoutTheDigitalDisplay)
{
    struct Case {
        int percent;
        bool withDigital;
    } cases[] = {{50, true}, {75, true}, {100, true}, {50, false}, {75, false}, {100, false}};
    auto window = Window1();
    // Each row starts from every other row, so no value is left over from the one before.
    for (const Case& from : cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(from.percent) + (from.withDigital ? " with" : " without") + " to " +
                         std::to_string(c.percent) + (c.withDigital ? " with" : " without"));
            // Starting from the first size of the pair means each target is also reached from
            // itself, such as 50 with to 50 with, which must still give the full layout; 36 pairs
            // in all.
            window->ResizeWindow(from.percent, from.withDigital);
            window->ResizeWindow(c.percent, c.withDigital);
            ExpectLayoutOfSize(*window, c.percent, c.withDigital);
        }
    }
}

// Percents other than 50, 75 and 100 must be ignored whole, including the panel flag passed with
// them: Canvas1 stays shown from the 75-with layout although false is passed.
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

// The bar's right and bottom gaps are read at the opening size and must be the same after each
// resize, so the bar moves with the corner instead of staying where it was.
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
