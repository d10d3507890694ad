/*
 * Tests the Graphics drawing calls by drawing onto a fresh picture from NewPicture and reading its
 * pixels back through the paint target's QImage. HasColor is the shared pixel check, and Filled
 * and Quarters build the source pictures that the DrawPicture and mask tests draw from. Every test
 * expects pixels nothing drew on to be opaque white. The line, outline and text tests, which never
 * set a fore colour, expect their ink to be black.
 */
#include <gtest/gtest.h>

#include <QRect>
#include <cstdlib>

#include "framework/Graphics.h"
#include "framework/PaintTarget.h"
#include "framework/Picture.h"

namespace {

constexpr Color kWhite(0xffffff);
constexpr Color kBlack(0x000000);
constexpr Color kRed(0xff0000);
constexpr Color kGreen(0x00ff00);
constexpr Color kBlue(0x0000ff);
constexpr Color kYellow(0xffff00);

// Passes only a fully opaque pixel whose three channels are each within `tolerance` of `expected`,
// so a cleared pixel fails whatever its RGB. With tolerance 40, a pixel of (215, 30, 0) still
// counts as red. A failure names the pixel and prints its actual colour as hex ARGB.
testing::AssertionResult HasColor(Picture& picture, int x, int y, Color expected, int tolerance = 0)
{
    const QColor c = picture.Target().image().pixelColor(x, y);
    if (c.alpha() == 255 && std::abs(c.red() - expected.Red()) <= tolerance
        && std::abs(c.green() - expected.Green()) <= tolerance && std::abs(c.blue() - expected.Blue()) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is "
                                       << c.name(QColor::HexArgb).toStdString();
}

// Leaves the fore colour set to `color`, and covers the whole picture because the fill rectangle
// is the picture's own size.
Ref<Picture> Filled(int width, int height, Color color)
{
    auto picture = NewPicture(width, height);
    picture->Graphics()->SetForeColor(color);
    picture->Graphics()->FillRect(0, 0, width, height);
    return picture;
}

// Red, green, blue and yellow quarters, clockwise from the top left.
Ref<Picture> Quarters(int size)
{
    auto picture = NewPicture(size, size);
    auto g = picture->Graphics();
    // With an odd size the last row and column stay unfilled: size 5 gives half 2, so the quarters
    // cover only 0..3. The tests pass 2 and 40.
    const int half = size / 2;
    const struct {
        int x, y;
        Color color;
    } quarters[] = {{0, 0, kRed}, {half, 0, kGreen}, {half, half, kBlue}, {0, half, kYellow}};
    for (const auto& q : quarters) {
        g->SetForeColor(q.color);
        g->FillRect(q.x, q.y, half, half);
    }
    return picture;
}

} // namespace

// The ellipse is centred at (20, 15) with radii 20 and 15. (1, 15) lies on its antialiased left
// edge, hence the tolerance of 40. The corner points are outside it: for (2, 2), 0.81 + 0.75 > 1.
TEST(Graphics, FillOvalFillsItsInsideOnly)
{
    auto picture = NewPicture(40, 30);
    picture->Graphics()->SetForeColor(kRed);
    picture->Graphics()->FillOval(0, 0, 40, 30);
    EXPECT_TRUE(HasColor(*picture, 20, 15, kRed));
    EXPECT_TRUE(HasColor(*picture, 1, 15, kRed, 40));
    EXPECT_TRUE(HasColor(*picture, 2, 2, kWhite));
    EXPECT_TRUE(HasColor(*picture, 37, 27, kWhite));
}

TEST(Graphics, DrawLineUsesASquarePenCentredOnTheLine)
{
    // Each covered rectangle is the line swept by a square whose side is the larger of pen width
    // and height, centred on each point. In the horizontal case a side of 5 reaches 2 pixels past
    // both ends, so x 10..30 becomes 8..32 (width 25) and y 20 becomes 18..22. The vertical case
    // gives the same square from a height of 5.
    const struct {
        const char* name;
        int x1, y1, x2, y2, penWidth, penHeight;
        QRect covered;
    } cases[] = {
        {"horizontal", 10, 20, 30, 20, 5, 1, QRect(8, 18, 25, 5)},
        {"vertical, pen height wider", 20, 10, 20, 30, 1, 5, QRect(18, 8, 5, 25)},
        {"thin", 5, 7, 15, 7, 1, 1, QRect(5, 7, 11, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto picture = NewPicture(40, 40);
        auto g = picture->Graphics();
        g->SetPenWidth(c.penWidth);
        g->SetPenHeight(c.penHeight);
        g->DrawLine(c.x1, c.y1, c.x2, c.y2);
        // ASSERT returns from the whole test at the first wrong pixel, so any later cases do not
        // run. It also reports one message instead of up to 1600.
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_TRUE(HasColor(*picture, x, y, c.covered.contains(x, y) ? kBlack : kWhite));
    }
}

TEST(Graphics, DrawRectOutlinesInsideTheRectangle)
{
    auto picture = NewPicture(20, 20);
    picture->Graphics()->SetPenWidth(2);
    // With pen width 2, the frame must stay inside x 2..11 and y 3..10 and leave a hole at x 4..9,
    // y 5..8, which is what `inner` (4, 5, 6, 4) describes.
    picture->Graphics()->DrawRect(2, 3, 10, 8);
    const QRect outer(2, 3, 10, 8);
    const QRect inner = outer.adjusted(2, 2, -2, -2);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_TRUE(HasColor(*picture, x, y, outer.contains(x, y) && !inner.contains(x, y) ? kBlack : kWhite));
}

TEST(Graphics, DrawPictureAtNaturalSizePutsItsTopLeftCornerAtThePoint)
{
    auto target = NewPicture(20, 20);
    // A 4 by 3 blue picture placed at (5, 7) must cover x 5..8 and y 7..9, and nothing else may
    // change.
    target->Graphics()->DrawPicture(Filled(4, 3, kBlue), 5, 7);
    const QRect placed(5, 7, 4, 3);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_TRUE(HasColor(*target, x, y, placed.contains(x, y) ? kBlue : kWhite));
}

TEST(Graphics, ScaledDrawPictureMapsTheSourceAreaOntoTheDestination)
{
    const struct {
        const char* name;
        int sourceSize;
        QRect source;
        QRect destination;
        // The "one source pixel" case takes (1, 1) of a 2 by 2 Quarters picture, which is its blue
        // quarter, so all four samples expect blue.
        Color quarters[4]; // expected at the destination's top-left, top-right, bottom-right, bottom-left
    } cases[] = {
        {"enlarged", 2, QRect(0, 0, 2, 2), QRect(3, 4, 20, 20), {kRed, kGreen, kBlue, kYellow}},
        {"shrunk", 40, QRect(0, 0, 40, 40), QRect(3, 4, 4, 4), {kRed, kGreen, kBlue, kYellow}},
        {"one source pixel", 2, QRect(1, 1, 1, 1), QRect(3, 4, 10, 10), {kBlue, kBlue, kBlue, kBlue}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto target = NewPicture(30, 30);
        const QRect& d = c.destination;
        target->Graphics()->DrawPicture(Quarters(c.sourceSize), d.x(), d.y(), d.width(), d.height(),
                                        c.source.x(), c.source.y(), c.source.width(), c.source.height());
        // Well inside each quarter, away from the blend across its edges.
        const int left = d.left() + d.width() / 5;
        // right() is x + width - 1. For "enlarged" (3, 4, 20, 20) the samples are x 7 and 18, y 8
        // and 19. For "shrunk" width / 5 is 0, so the samples fall on the destination's own edge
        // pixels.
        const int right = d.right() - d.width() / 5;
        const int top = d.top() + d.height() / 5;
        const int bottom = d.bottom() - d.height() / 5;
        EXPECT_TRUE(HasColor(*target, left, top, c.quarters[0], 4));
        EXPECT_TRUE(HasColor(*target, right, top, c.quarters[1], 4));
        EXPECT_TRUE(HasColor(*target, right, bottom, c.quarters[2], 4));
        EXPECT_TRUE(HasColor(*target, left, bottom, c.quarters[3], 4));
        // The pixels diagonally just outside the destination must stay white, so the scaled draw
        // does not spill past its rectangle.
        EXPECT_TRUE(HasColor(*target, d.left() - 1, d.top() - 1, kWhite));
        EXPECT_TRUE(HasColor(*target, d.right() + 1, d.bottom() + 1, kWhite));
    }
}

TEST(Graphics, ScaledDrawPictureBlendsNeighbouringPixels)
{
    auto target = NewPicture(20, 20);
    target->Graphics()->DrawPicture(Quarters(2), 0, 0, 20, 20, 0, 0, 2, 2);
    // Just left of the middle of the top row: mostly red with some green, where a blocky scale
    // would give pure red.
    const QColor c = target->Target().image().pixelColor(9, 5);
    EXPECT_GT(c.red(), 96);
    EXPECT_GT(c.green(), 64);
    EXPECT_LT(c.blue(), 16);
}

TEST(Graphics, MaskHidesWhereWhiteShowsWhereBlackAndBlendsGrey)
{
    auto picture = Filled(12, 4, kRed);
    auto mask = picture->Mask()->Graphics();
    mask->SetForeColor(kWhite);
    mask->FillRect(0, 0, 4, 4);
    // Columns 0..3 of the mask are white, 4..7 are grey 128, and 8..11 keep the mask's initial
    // contents, which the test expects to show the picture fully.
    mask->SetForeColor(RGB(128, 128, 128));
    mask->FillRect(4, 0, 4, 4);

    const struct {
        const char* name;
        int scale;
    } cases[] = {{"natural size", 1}, {"scaled", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto target = Filled(24, 8, kBlue);
        if (c.scale == 1)
            target->Graphics()->DrawPicture(picture, 0, 0);
        else
            target->Graphics()->DrawPicture(picture, 0, 0, 24, 8, 0, 0, 12, 4);
        // The sample row is 1 at natural size and 2 when scaled, inside the 4 or 8 drawn rows. The
        // columns double the same way: 2, 6, 10 become 4, 12, 20.
        const int y = c.scale;
        EXPECT_TRUE(HasColor(*target, 2 * c.scale, y, kBlue));
        // Under grey 128, red is blended about half and half over the blue target.
        EXPECT_TRUE(HasColor(*target, 6 * c.scale, y, RGB(127, 0, 128), 3));
        EXPECT_TRUE(HasColor(*target, 10 * c.scale, y, kRed));
    }
}

TEST(Graphics, ClearRectMakesTheAreaTransparent)
{
    auto picture = NewPicture(10, 10);
    // Covers x 2..5 and y 3..7. Both checked corners must read fully transparent.
    picture->Graphics()->ClearRect(2, 3, 4, 5);
    EXPECT_EQ(picture->Target().image().pixelColor(2, 3).alpha(), 0);
    EXPECT_EQ(picture->Target().image().pixelColor(5, 7).alpha(), 0);

    auto target = Filled(10, 10, kBlue);
    // Drawing the cleared picture onto blue lets blue show through only where it was cleared, and
    // the rest of the picture stays opaque white.
    target->Graphics()->DrawPicture(picture, 0, 0);
    const QRect cleared(2, 3, 4, 5);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_TRUE(HasColor(*target, x, y, cleared.contains(x, y) ? kBlue : kWhite));
}

TEST(Graphics, DrawStringInksAboveTheBaselineAtTheTextSizeInPixels)
{
    const struct {
        const char* font;
        double size;
    } cases[] = {{"System", 20}, {"System", 40}, {"Times", 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.font) + " " + std::to_string(c.size));
        auto picture = NewPicture(200, 100);
        auto g = picture->Graphics();
        g->SetTextFont(c.font);
        g->SetTextSize(c.size);
        const int x = 10;
        const int baseline = 70;
        g->DrawString("H", x, baseline);

        const QImage& image = picture->Target().image();
        // A default QRect is null, and uniting with a null rect gives the other rect, so `ink`
        // becomes the bounding box of every non-white pixel.
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int px = 0; px < image.width(); ++px)
                if (image.pixel(px, y) != qRgb(255, 255, 255))
                    ink |= QRect(px, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_LE(ink.bottom(), baseline);
        EXPECT_GE(ink.left(), x);
        // The ink must lie between x and x plus StringWidth("H"), so StringWidth is checked
        // against what DrawString actually draws.
        EXPECT_LE(ink.right(), x + g->StringWidth("H"));
        // A capital's height is about two thirds of the font's size.
        EXPECT_GE(ink.height(), c.size * 0.55);
        EXPECT_LE(ink.height(), c.size * 0.8);
    }
}
