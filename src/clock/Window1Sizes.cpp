#include "clock/Window1.h"

namespace {
struct SizeRow {
    std::int32_t percent;
    bool withDigital;
    int width, height;
    int cvsLeft, cvsSide;
    int canvas1Left, canvas1Width;
    int viewItem; ///< position of the size's item in the View menu
};

// The window is always 55 pixels taller than the square clock, for the bottom bar. Without the
// digital display Canvas1 lies beyond the window's right edge, or under its last 30 pixels at 50 %,
// and is hidden at every size.
constexpr SizeRow kSizes[] = {
    {50, true, 700, 430, 0, 375, 375, 325, 2},
    {75, true, 1050, 617, 0, 562, 562, 488, 1},
    {100, true, 1400, 805, 0, 750, 750, 650, 0},
    {50, false, 435, 430, 30, 375, 405, 325, 2},
    {75, false, 562, 617, 0, 562, 562, 488, 1},
    {100, false, 750, 805, 0, 750, 750, 650, 0},
};
}

void Window1::ResizeWindow(std::int32_t percent, bool withDigital)
{
    for (const SizeRow& row : kSizes) {
        if (row.percent != percent || row.withDigital != withDigital)
            continue;
        SetWidth(row.width);
        SetHeight(row.height);
        cvs->SetLeft(row.cvsLeft);
        cvs->SetWidth(row.cvsSide);
        cvs->SetHeight(row.cvsSide);
        Canvas1->SetVisible(withDigital);
        Canvas1->SetLeft(row.canvas1Left);
        Canvas1->SetWidth(row.canvas1Width);
        Canvas1->SetHeight(row.cvsSide);
        for (int item = 0; item < 3; ++item)
            ViewMenu()->Item(item)->SetChecked(false);
        ViewMenu()->Item(row.viewItem)->SetChecked(true);
        return;
    }
}
