/*
 * Checks the size commands, chosen either from the pop-up BevelButton2 or from the View menu. Each
 * records the percent and the pop-up's caption at once and starts a fade-out. The window resizes
 * only at that fade-out's last tick and then fades back in. The ShownWindow fixture supplies the
 * window, SizeMarks and RunFadeChain, which runs the timers and returns the width after each
 * fade-out tick.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ShownWindow.h"

namespace {

using SizeCommandsTest = ShownWindow;

TEST_F(SizeCommandsTest, SizePopUpOffersTheThreeSizes)
{
    const auto& popUp = *window->BevelButton2;
    ASSERT_EQ(popUp.ListCount(), 3);
    EXPECT_EQ(popUp.List(0), "50%");
    EXPECT_EQ(popUp.List(1), "75%");
    EXPECT_EQ(popUp.List(2), "100%");
    // Row 2, 100%, is selected from the start, but the caption shows no size until one is chosen.
    EXPECT_EQ(popUp.MenuValue(), 2);
    EXPECT_EQ(popUp.Caption(), "Size") << "until a size is chosen";
}

struct SizeCase {
    const char* name;
    const char* menuItem; ///< the View item chosen; none for the pop-up's row
    // The pop-up row expected afterwards: 0, 1 or 2 for 50%, 75% or 100%.
    int row;
    bool lessComplex;
    int percent;
    const char* caption;
    // Width after the chain: 700, 1050 or 1400 in these cases.
    int width;
    std::vector<bool> marks; ///< "100%", "75%", "50%"
};

class SizeCommandTest : public ShownWindow, public testing::WithParamInterface<SizeCase> {};

TEST_P(SizeCommandTest, RecordsTheSizeAndResizesAtTheEndOfTheFadeOut)
{
    const SizeCase& c = GetParam();
    // The last case hides the pop-up, which shows that the View command still updates the pop-up's
    // row and caption.
    if (c.lessComplex)
        window->ChangeInterface(true);
    if (c.menuItem)
        EXPECT_TRUE(window->ChooseMenuItem(c.menuItem));
    else
        window->BevelButton2->Choose(c.row);

    EXPECT_EQ(window->percent, c.percent);
    EXPECT_EQ(window->BevelButton2->MenuValue(), c.row);
    EXPECT_EQ(window->BevelButton2->Caption(), c.caption) << "the pop-up shows the size at once";
    EXPECT_TRUE(window->DoingTransition);
    // The window stays 1400 wide until the fade-out ends, even though percent is already set.
    EXPECT_EQ(window->Width(), 1400) << "the layout waits for the fade-out";
    // The check marks still show 100% until the resize.
    EXPECT_EQ(SizeMarks(), (std::vector<bool>{true, false, false}));

    const std::vector<int> widths = RunFadeChain();
    ASSERT_EQ(widths.size(), 14u) << "the whole fade-out, also for the size already shown";
    // Even a size already shown goes through all 14 ticks, and only the last tick can change the
    // width.
    EXPECT_EQ(std::count(widths.begin(), widths.end() - 1, 1400), 13) << "resized at the last tick only";
    EXPECT_EQ(widths.back(), c.width);
    EXPECT_EQ(SizeMarks(), c.marks);
    EXPECT_FALSE(window->DoingTransition);
    EXPECT_EQ(window->TransparencyLevel(), 0);
}

const SizeCase kSizeCases[] = {
    {"PopUp50", nullptr, 0, false, 50, "Size: 50%", 700, {false, false, true}},
    {"PopUp75", nullptr, 1, false, 75, "Size: 75%", 1050, {false, true, false}},
    {"PopUp100AlreadyShown", nullptr, 2, false, 100, "Size: 100%", 1400, {true, false, false}},
    {"View50", "View50pc", 0, false, 50, "Size: 50%", 700, {false, false, true}},
    {"View75", "View75pc", 1, false, 75, "Size: 75%", 1050, {false, true, false}},
    {"View100AlreadyShown", "View100pc", 2, false, 100, "Size: 100%", 1400, {true, false, false}},
    {"View50WithThePopUpHidden", "View50pc", 0, true, 50, "Size: 50%", 700, {false, false, true}},
};

INSTANTIATE_TEST_SUITE_P(Sizes, SizeCommandTest, testing::ValuesIn(kSizeCases),
                         [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

TEST_F(SizeCommandsTest, TwoRowsDuringOneFadeOutGiveOneResizeToTheLater)
{
    // Three fade-out ticks run before the second choice. The fade-out then carries on from tick 4,
    // so the chain shows 14 − 3 = 11 widths and never shows the 700 the first row would have
    // given.
    window->BevelButton2->Choose(0);
    for (int tick = 0; tick < 3; ++tick)
        window->WindowFadeOutTimer->Fire();
    window->BevelButton2->Choose(1);
    EXPECT_EQ(window->BevelButton2->Caption(), "Size: 75%");

    const std::vector<int> widths = RunFadeChain();
    EXPECT_EQ(widths.size(), 11u) << "the fade-out goes on from where it had got to";
    EXPECT_EQ(std::count(widths.begin(), widths.end(), 700), 0);
    EXPECT_EQ(widths.back(), 1050);
}

TEST_F(SizeCommandsTest, SizeChosenDuringTheFadeInStartsASecondResize)
{
    window->BevelButton2->Choose(0);
    // Runs the first chain up to its resize at 700, leaving its fade-in two ticks in when the new
    // size is chosen.
    while (window->WindowFadeOutTimer->Mode() != 0)
        window->WindowFadeOutTimer->Fire();
    EXPECT_EQ(window->Width(), 700);
    window->WindowFadeInTimer->Fire();
    window->WindowFadeInTimer->Fire();

    window->BevelButton2->Choose(1);
    EXPECT_EQ(window->WindowFadeOutTimer->Mode(), 2) << "a new fade-out starts at once";
    const std::vector<int> widths = RunFadeChain();
    EXPECT_EQ(widths.back(), 1050);
    EXPECT_FALSE(window->DoingTransition);
}

TEST_F(SizeCommandsTest, PopUpRowsOutsideTheThreeDoNothing)
{
    // Rows −1 and 3 lie outside the three sizes, so the action leaves the percent, the caption and
    // both the timer and DoingTransition untouched.
    for (int row : {-1, 3}) {
        SCOPED_TRACE(row);
        window->BevelButton2->SetMenuValue(row);
        window->BevelButton2_Action();
        EXPECT_EQ(window->percent, 100);
        EXPECT_EQ(window->BevelButton2->Caption(), "Size");
        EXPECT_EQ(window->WindowFadeOutTimer->Mode(), 0);
        EXPECT_FALSE(window->DoingTransition);
    }
}

} // namespace
