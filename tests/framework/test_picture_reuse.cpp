/*
 * Tests Pictures whose memory may be reused: each new picture must start white with a black mask
 * whatever an earlier one drew, and a full-size copy must not share pixels with its source. It
 * also checks that unscaled copies are clipped to the destination, that scaled copies follow later
 * changes to their source, and that drawing a picture onto itself reads its pixels as they were
 * before the draw.
 */
#include <gtest/gtest.h>

#include "framework/Graphics.h"
#include "framework/PaintTarget.h"
#include "framework/Picture.h"

namespace {

// Makes a picture of the given size and paints all of it in one color through its Graphics.
Ref<Picture> Filled(int width, int height, Color color)
{
    auto picture = NewPicture(width, height);
    picture->Graphics()->SetForeColor(color);
    picture->Graphics()->FillRect(0, 0, width, height);
    return picture;
}

// Compares whole QColors, so alpha must match as well as the channels; returns false at the first
// pixel that differs.
bool AllPixelsAre(Picture& picture, QColor expected)
{
    const QImage& image = picture.Target().image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != expected)
                return false;
    return true;
}

} // namespace

// Pictures made and dropped on every clock tick reuse their memory, yet each new one is as new.
TEST(PictureReuse, ANewPictureIsWhiteAndItsMaskBlackWhereverItsMemoryComesFrom)
{
    // Three rounds let later pictures land on memory freed by earlier ones; each round paints the
    // picture red and the mask white before dropping them, so a reused buffer that was not reset
    // would show red or white in the next round's checks.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        auto picture = NewPicture(30, 20);
        EXPECT_TRUE(AllPixelsAre(*picture, Qt::white));
        EXPECT_TRUE(AllPixelsAre(*picture->Mask(), Qt::black));
        picture->Graphics()->SetForeColor(Color(0xff0000));
        picture->Graphics()->FillRect(0, 0, 30, 20);
        picture->Mask()->Graphics()->SetForeColor(Color(0xffffff));
        picture->Mask()->Graphics()->FillRect(0, 0, 30, 20);
    }
}

TEST(PictureReuse, ACoveringCopyIsIndependentOfItsSource)
{
    auto source = Filled(16, 16, Color(0x0000ff));
    auto copy = NewPicture(16, 16);
    // With equal sizes at 0,0 the draw covers every pixel of the copy; the edits below then touch
    // one corner on each side, so shared pixels would show up as the other picture's color.
    copy->Graphics()->DrawPicture(source, 0, 0);

    copy->Graphics()->SetForeColor(Color(0xff0000));
    copy->Graphics()->FillRect(0, 0, 4, 4);
    source->Graphics()->SetForeColor(Color(0x00ff00));
    source->Graphics()->FillRect(12, 12, 4, 4);

    const QImage& copied = copy->Target().image();
    const QImage& original = source->Target().image();
    EXPECT_EQ(copied.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(copied.pixelColor(14, 14), QColor(Qt::blue));
    EXPECT_EQ(original.pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(original.pixelColor(14, 14), QColor(Qt::green));
}

TEST(PictureReuse, AnOpaqueCopyIsClippedToTheTarget)
{
    // Each case places a 10×10 blue picture on a 20×20 target; covered is the part it should
    // reach. At -5,-3 only columns 0–4 and rows 0–6 remain; at 15,16 columns 15–19 and rows 16–19;
    // at 25,0 it starts past the right edge, so the empty QRect contains no point and every pixel
    // stays white.
    const struct {
        const char* name;
        int x, y;
        QRect covered;
    } cases[] = {
        {"over the top-left corner", -5, -3, QRect(0, 0, 5, 7)},
        {"over the bottom-right corner", 15, 16, QRect(15, 16, 5, 4)},
        {"outside", 25, 0, QRect()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto target = NewPicture(20, 20);
        target->Graphics()->DrawPicture(Filled(10, 10, Color(0x0000ff)), c.x, c.y);
        const QImage& image = target->Target().image();
        // Every pixel is checked, so a copy spilling one pixel outside the expected rectangle also
        // fails.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                ASSERT_EQ(image.pixelColor(x, y), c.covered.contains(x, y) ? QColor(Qt::blue) : QColor(Qt::white))
                    << x << ", " << y;
    }
}

// A scaled copy of a picture is kept between draws, and made again once the picture changes.
TEST(PictureReuse, AScaledDrawFollowsChangesOfThePicture)
{
    auto source = Filled(40, 40, Color(0xff0000));
    auto target = NewPicture(10, 10);
    // Scales the whole 40×40 source down to 10×10 at the origin; the destination x, y, width and
    // height come first, then the source rectangle.
    target->Graphics()->DrawPicture(source, 0, 0, 10, 10, 0, 0, 40, 40);
    EXPECT_EQ(target->Target().image().pixelColor(5, 5), QColor(Qt::red));

    source->Graphics()->SetForeColor(Color(0x0000ff));
    source->Graphics()->FillRect(0, 0, 40, 40);
    // Same call after the source was repainted blue; had the scaled copy from the first draw been
    // reused, pixel (5, 5) would still be red.
    target->Graphics()->DrawPicture(source, 0, 0, 10, 10, 0, 0, 40, 40);
    EXPECT_EQ(target->Target().image().pixelColor(5, 5), QColor(Qt::blue));
}

TEST(PictureReuse, APictureDrawnOntoItselfReadsItsPixelsAsTheyWere)
{
    auto picture = Filled(20, 20, Color(0x0000ff));
    picture->Graphics()->SetForeColor(Color(0xff0000));
    picture->Graphics()->FillRect(0, 0, 10, 20);
    // Copies the red left half, source rectangle 0,0,10,20, onto the right half at 10,0, so (15,
    // 10) must turn red while (5, 10) in the source half stays red.
    picture->Graphics()->DrawPicture(picture, 10, 0, 10, 20, 0, 0, 10, 20);
    EXPECT_EQ(picture->Target().image().pixelColor(15, 10), QColor(Qt::red));
    EXPECT_EQ(picture->Target().image().pixelColor(5, 10), QColor(Qt::red));
}
