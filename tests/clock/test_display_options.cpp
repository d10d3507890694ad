/*
 * Tests the View menu items and the Show Digital and Show 24hr Clock check boxes, on the window
 * ShownWindow sets up. Each test checks which flags, menu marks and texts change, and whether a
 * fade runs. Showing or hiding the digital display starts the fade-out, whose width goes from 1400
 * to the new size in one step. Changing the hour form or the numeral style starts no fade.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShownWindow.h"

namespace {

using DisplayOptionsTest = ShownWindow;

/// How many times the width changed from one tick to the next, starting from `from`.
int resizes(int from, const std::vector<int>& widths)
{
    // From 1400 over {1400, 750, 750} this gives 1: only the step to 750 counts.
    int changes = 0;
    for (int width : widths) {
        changes += width != from;
        from = width;
    }
    return changes;
}

struct CheckBoxCase {
    const char* name;
    int row; ///< the Size pop-up's selected row
    int percentBefore;
    bool clickAgainDuringTheFadeOut;
    bool shown;
    const char* itemText;
    int percent;
    int width;
};

class ShowDigitClockTest : public ShownWindow, public testing::WithParamInterface<CheckBoxCase> {};

TEST_P(ShowDigitClockTest, SetsTheItemAndTheSizeThenResizesOnce)
{
    const CheckBoxCase& c = GetParam();
    // Set first, to check that clearing and restoring the display keeps the chosen form.
    window->show24hrclock = true;
    window->percent = c.percentBefore;
    // In each case the row matches the resulting percent (0 for 50, 1 for 75, 2 for 100). The 60 %
    // case shows percent taking the row's value when it held none of these.
    window->BevelButton2->SetMenuValue(c.row);

    window->CheckBox3->Click();
    // Three ticks into the fade-out a second click turns the display back on, and still only one
    // resize follows.
    if (c.clickAgainDuringTheFadeOut) {
        for (int tick = 0; tick < 3; ++tick)
            window->WindowFadeOutTimer->Fire();
        window->CheckBox3->Click();
    }
    EXPECT_EQ(window->displayDigital, c.shown);
    EXPECT_EQ(window->ViewHideDigital()->Text(), c.itemText);
    EXPECT_EQ(window->CheckBox2->Enabled(), c.shown) << "at once, before any menu is opened";
    EXPECT_EQ(window->percent, c.percent);
    EXPECT_TRUE(window->DoingTransition);
    // Still the 100 % width with the digital display; the resize waits for the fade-out.
    EXPECT_EQ(window->Width(), 1400);

    const std::vector<int> widths = RunFadeChain();
    EXPECT_EQ(resizes(1400, widths), 1);
    EXPECT_EQ(widths.back(), c.width);
    EXPECT_EQ(window->Canvas1->Visible(), c.shown);
    EXPECT_TRUE(window->show24hrclock) << "the form chosen before comes back with the display";
}

// Final widths: 750 at 100 % without the display, 562 at 75 % without it, 700 at 50 % with it.
const CheckBoxCase kCheckBoxCases[] = {
    {"ClearedAt100", 2, 100, false, false, "Show Digital", 100, 750},
    {"ClearedWithASizeTheResizeWouldIgnore", 1, 60, false, false, "Show Digital", 75, 562},
    {"ClickedAgainDuringTheFadeOut", 0, 50, true, true, "Hide Digital", 50, 700},
};

INSTANTIATE_TEST_SUITE_P(CheckBox3, ShowDigitClockTest, testing::ValuesIn(kCheckBoxCases),
                         [](const testing::TestParamInfo<CheckBoxCase>& info) { return std::string(info.param.name); });

TEST_F(DisplayOptionsTest, HideDigitalMenuItemTogglesByItsText)
{
    // A pop-up row that disagrees with the size: the menu command keeps the size it has.
    window->BevelButton2->SetMenuValue(0);
    struct Step {
        const char* name;
        bool shown;
        const char* itemText;
        int width;
    } steps[] = {{"hide", false, "Show Digital", 750}, {"show", true, "Hide Digital", 1400}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        EXPECT_TRUE(window->ChooseMenuItem("ViewHideDigital"));
        EXPECT_EQ(window->ViewHideDigital()->Text(), s.itemText);
        EXPECT_EQ(window->CheckBox3->Value(), s.shown);
        EXPECT_EQ(window->displayDigital, s.shown);
        EXPECT_TRUE(window->DoingTransition);
        EXPECT_EQ(RunFadeChain().back(), s.width);
        EXPECT_EQ(window->percent, 100);
        EXPECT_FALSE(window->DoingTransition);
    }
}

TEST_F(DisplayOptionsTest, TwentyFourHourFormFromTheMenuAndTheCheckBox)
{
    // Choosing the item already in force (twentyfourhr twice) keeps the form. Each click on the
    // check box flips it, and the two menu marks and the check box always agree.
    struct Step {
        const char* item; ///< the menu item chosen; none for a click on "Show 24hr Clock"
        bool twentyFour;
    } steps[] = {{"twentyfourhr", true}, {"twentyfourhr", true}, {"twelvehr", false},
                 {nullptr, true},        {nullptr, false},        {"twentyfourhr", true},
                 {nullptr, false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.item ? s.item : "check box");
        if (s.item)
            EXPECT_TRUE(window->ChooseMenuItem(s.item));
        else
            window->CheckBox2->Click();
        EXPECT_EQ(window->show24hrclock, s.twentyFour);
        EXPECT_EQ(window->CheckBox2->Value(), s.twentyFour);
        EXPECT_EQ(window->twentyfourhr()->Checked(), s.twentyFour);
        EXPECT_EQ(window->twelvehr()->Checked(), !s.twentyFour);
        EXPECT_EQ(window->WindowFadeOutTimer->Mode(), 0) << "no fade: the next tick shows the form";
    }
}

TEST_F(DisplayOptionsTest, NumeralStyleFromTheMenu)
{
    // Choosing the current style again changes nothing; the two marks stay exclusive.
    struct Step {
        const char* item;
        bool roman;
    } steps[] = {{"AnalogueClockRoman", true},
                 {"AnalogueClockRoman", true},
                 {"AnalogueClockNormal", false},
                 {"AnalogueClockNormal", false},
                 {"AnalogueClockRoman", true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.item);
        EXPECT_TRUE(window->ChooseMenuItem(s.item));
        EXPECT_EQ(window->roman, s.roman);
        EXPECT_EQ(window->AnalogueClockRoman()->Checked(), s.roman);
        EXPECT_EQ(window->AnalogueClockNormal()->Checked(), !s.roman);
        EXPECT_EQ(window->WindowFadeOutTimer->Mode(), 0);
    }
}

} // namespace
