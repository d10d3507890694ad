/*
 * Checks the flash tick, which is one Timer3 fire followed by the repaints it asks for. For each
 * frame whose flag is set, the tick swaps between that frame's flash colour and grey. It repaints
 * only the three frame canvases, erasing each first. The mode button's frame follows the button's
 * height and turns green in the quiz. The large-button frames are drawn only with
 * HasComplexInterface true, and the interface switch erases them. Checks read the ClockTest
 * fixture's recorded drawing lines or the canvases' pixels.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ClockTest.h"
#include "framework/Controls.h"
#include "framework/PaintTarget.h"
#include "framework/Picture.h"
#include "media/Assets.h"

using testing::ElementsAre;
using testing::IsEmpty;

class HighlightFramesTest : public ClockTest {
protected:
    void SetUp() override
    {
        ClockTest::SetUp();
        OpenWindow();
    }

    // A flash tick and the repaints it asks for.
    void Flash()
    {
        // Clearing the record first makes Frames show only this tick's drawing. The pending
        // repaints must run, because the fire only asks for them.
        recorded.clear();
        window->Timer3->Fire();
        window->RunPendingRepaints();
    }
    // Recorded drawing lines of the canvas's graphics, one string per command.
    std::vector<std::string> Frames(const Ref<Canvas>& canvas) const { return DrawnInto(canvas->Graphics().get()); }
};

namespace {
constexpr Color kGrey(0xb1b1b1);
constexpr Color kRed(0xff0000);
constexpr Color kOrange(0xff8000);
constexpr Color kBlue(0x0000ff);

// Formats a colour as "#rrggbb", for example 0xff8000 as "#ff8000". That is seven characters, the
// same as the colour at the end of each recorded line; the eighth byte of the buffer holds the
// terminator.
std::string Hex(Color c)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(c.rgb));
    return text;
}
} // namespace

TEST_F(HighlightFramesTest, FlashTickAlternatesFlashColoursOfTheFlaggedFramesWithGrey)
{
    const struct {
        const char* name;
        bool tell, newTime, speak;
        Color flashTell, flashNew, flashSpeak;
    } cases[] = {
        {"no flag", false, false, false, kGrey, kGrey, kGrey},
        {"mode button", true, false, false, kRed, kGrey, kGrey},
        {"New Time", false, true, false, kGrey, kOrange, kGrey},
        {"Speak The Time", false, false, true, kGrey, kGrey, kBlue},
        {"all three", true, true, true, kRed, kOrange, kBlue},
    };
    // HasComplexInterface is true so that Canvas4 and Canvas5 get their four frame lines, as the
    // size checks below expect.
    window->IsClock = true;
    window->HasComplexInterface = true;
    EXPECT_EQ(window->TellTheTimeColour, Color(0x000000));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->TellTheTimeFlashing = c.tell;
        window->NewTimeFlashing = c.newTime;
        window->SpeakTimeFlashing = c.speak;
        // With flash false before the first fire, ticks 0 and 2 are the flash phase and tick 1 is
        // the grey phase. A frame whose flag is clear is grey in both phases.
        window->flash = false;
        for (int tick = 0; tick < 3; ++tick) {
            SCOPED_TRACE(tick);
            Flash();
            const bool flashPhase = tick != 1;
            EXPECT_EQ(window->flash, flashPhase);
            const Color tell = flashPhase ? c.flashTell : kGrey;
            const Color newTime = flashPhase ? c.flashNew : kGrey;
            const Color speak = flashPhase ? c.flashSpeak : kGrey;
            EXPECT_EQ(window->TellTheTimeColour, tell);
            EXPECT_EQ(window->NewTimeColour, newTime);
            EXPECT_EQ(window->SpeakTheTimeColour, speak);
            ASSERT_EQ(Frames(window->Canvas3).size(), 2u);
            ASSERT_EQ(Frames(window->Canvas4).size(), 4u);
            ASSERT_EQ(Frames(window->Canvas5).size(), 4u);
            // The last seven characters of each canvas's first line are its colour, in the form
            // Hex produces.
            EXPECT_EQ(Frames(window->Canvas3)[0].substr(Frames(window->Canvas3)[0].size() - 7), Hex(tell));
            EXPECT_EQ(Frames(window->Canvas4)[0].substr(Frames(window->Canvas4)[0].size() - 7), Hex(newTime));
            EXPECT_EQ(Frames(window->Canvas5)[0].substr(Frames(window->Canvas5)[0].size() - 7), Hex(speak));
        }
    }
}

// Only the three canvases are repainted, each erased first.
TEST_F(HighlightFramesTest, FlashTickErasesAndRepaintsTheThreeFrameCanvasesOnly)
{
    // Filling all four canvases green means an erased canvas reads transparent, while cvs keeps
    // green if the tick leaves it alone.
    for (const Ref<Canvas>& canvas : {window->Canvas3, window->Canvas4, window->Canvas5, window->cvs}) {
        canvas->Graphics()->SetForeColor(Color(0x00ff00));
        canvas->Graphics()->FillRect(0, 0, canvas->Width(), canvas->Height());
    }
    // The flag is false, so no large-button frames are drawn and Canvas4 and Canvas5 are only
    // erased.
    window->HasComplexInterface = false;
    Flash();
    EXPECT_EQ(window->Canvas3->Target().image().pixelColor(60, 15).alpha(), 0);
    EXPECT_EQ(window->Canvas4->Target().image().pixelColor(50, 18).alpha(), 0);
    EXPECT_EQ(window->Canvas5->Target().image().pixelColor(50, 18).alpha(), 0);
    EXPECT_EQ(window->cvs->Target().image().pixelColor(375, 375), QColor(0, 255, 0));
}

TEST_F(HighlightFramesTest, ModeButtonFramesFollowTheButtonsHeightAndAreGreenInTheQuiz)
{
    const struct {
        const char* name;
        int buttonHeight;
        bool isClock;
        const char* colour;
        int outerHeight;
    } cases[] = {
        {"18 high, time of day", 18, true, "#ff0000", 22},
        {"38 high, time of day", 38, true, "#ff0000", 42},
        {"quiz, whatever the flag says", 18, false, "#009900", 22},
    };
    window->TellTheTimeFlashing = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->BevelButton1->SetHeight(c.buttonHeight);
        window->IsClock = c.isClock;
        window->flash = false;
        Flash();
        // The outer frame is 4 pixels taller than the button and the inner one 2 pixels less, one
        // pixel in. For example, an 18-high button gives an outer frame 22 high from top 4 and an
        // inner frame 20 high from top 5.
        const std::string outer = "DrawRoundRect 5 4 116 " + std::to_string(c.outerHeight) + " 5 5 " + c.colour;
        const std::string inner =
            "DrawRoundRect 6 5 114 " + std::to_string(c.outerHeight - 2) + " 4 4 " + c.colour;
        EXPECT_THAT(Frames(window->Canvas3), ElementsAre(inner, outer));
        // The outer frame's bottom edge lies two pixels below the button, drawn with a one-pixel pen.
        const QImage& pixels = window->Canvas3->Target().image();
        // For 18 the outer frame's last row is y = 4 + 22 − 1 = 25, which is inked; y 26 is clear.
        EXPECT_EQ(pixels.pixelColor(60, 4 + c.outerHeight - 1).alpha(), 255);
        EXPECT_EQ(pixels.pixelColor(60, 4 + c.outerHeight).alpha(), 0);
    }
    window->IsClock = false;
    // The flag is still set, and flash is now true, so this tick is the grey phase for the clock.
    // The quiz frame still stays green.
    Flash();
    EXPECT_EQ(Frames(window->Canvas3).front().substr(Frames(window->Canvas3).front().size() - 7), "#009900");
}

TEST_F(HighlightFramesTest, LargeButtonFramesOnlyInTheLessComplexInterface)
{
    window->NewTimeFlashing = true;
    window->SpeakTimeFlashing = true;
    window->HasComplexInterface = false;
    Flash();
    EXPECT_THAT(Frames(window->Canvas4), IsEmpty());
    EXPECT_THAT(Frames(window->Canvas5), IsEmpty());

    window->HasComplexInterface = true;
    // A full Refresh, not only the flash tick, draws the large frames; flash was left true by the
    // tick above, so they show the flash colours.
    recorded.clear();
    window->Refresh();
    window->RunPendingRepaints();
    EXPECT_THAT(Frames(window->Canvas4),
                ElementsAre("DrawRoundRect 8 8 93 20 4 4 #ff8000", "DrawRoundRect 7 7 95 22 5 5 #ff8000",
                            "DrawRoundRect 1 0 107 35 2 2 #ff8000", "DrawRoundRect 2 1 105 33 2 2 #ff8000"));
    EXPECT_THAT(Frames(window->Canvas5),
                ElementsAre("DrawRoundRect 8 8 96 20 4 4 #0000ff", "DrawRoundRect 7 7 98 22 5 5 #0000ff",
                            "DrawRoundRect 1 0 110 35 2 2 #0000ff", "DrawRoundRect 2 1 108 33 2 2 #0000ff"));
}

// The frames round the large buttons go with them: the switch to the more complex interface erases
// what the last flash drew there.
TEST_F(HighlightFramesTest, TheInterfaceSwitchErasesTheFramesItHides)
{
    // Counts pixels with any alpha, so any ink left on a canvas shows up.
    const auto inked = [](const Ref<Canvas>& canvas) {
        const QImage& image = canvas->Target().image();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y).alpha() != 0;
        return count;
    };
    window->NewTimeFlashing = true;
    window->SpeakTimeFlashing = true;
    // InterfaceLess shows the large buttons, so the flash draws their frames before the switch
    // back hides them.
    ASSERT_TRUE(window->ChooseMenuItem("InterfaceLess"));
    Flash();
    ASSERT_GT(inked(window->Canvas4), 0);
    ASSERT_GT(inked(window->Canvas5), 0);

    ASSERT_TRUE(window->ChooseMenuItem("InterfaceMore"));
    window->RunPendingRepaints();
    EXPECT_EQ(inked(window->Canvas4), 0);
    EXPECT_EQ(inked(window->Canvas5), 0);
}

TEST_F(HighlightFramesTest, BackdropOnlyAtHalfSizeWithoutTheDigitalDisplay)
{
    const struct {
        int percent;
        bool displayDigital, drawn;
    } cases[] = {{50, false, true}, {50, true, false}, {75, false, false}, {100, false, false}};
    // Compares one pixel of the window with the backdrop picture's pixel at the same point.
    const QColor backdrop = backimage()->Target().image().pixelColor(5, 5);
    for (const auto& c : cases) {
        // The backdrop shows only at 50% with the digital display off. Every other case must leave
        // that pixel transparent.
        SCOPED_TRACE(std::to_string(c.percent) + (c.displayDigital ? " with" : " without"));
        window->percent = c.percent;
        window->displayDigital = c.displayDigital;
        window->Refresh();
        window->RunPendingRepaints();
        const QColor shown = window->Target().image().pixelColor(5, 5);
        if (c.drawn)
            EXPECT_EQ(shown, backdrop);
        else
            EXPECT_EQ(shown.alpha(), 0);
    }
}
