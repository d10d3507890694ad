/*
 * Tests the starting state of a new Picture: its size, an opaque white image, and a Graphics that
 * keeps its state between calls. Also tests its mask, which is made only on first request and is
 * then black and the same size as the picture.
 */
#include <gtest/gtest.h>

#include "framework/Graphics.h"
#include "framework/PaintTarget.h"
#include "framework/Picture.h"

namespace {

// Reads the picture's backing image and compares each raw QRgb value, alpha included, returning
// false at the first pixel that differs.
bool AllPixelsAre(Picture& picture, QRgb expected)
{
    const QImage& image = picture.Target().image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != expected)
                return false;
    return true;
}

} // namespace

TEST(Picture, NewPictureIsOpaqueWhiteWithOneGraphics)
{
    auto picture = NewPicture(7, 5);
    EXPECT_EQ(picture->Width(), 7);
    EXPECT_EQ(picture->Height(), 5);
    EXPECT_TRUE(AllPixelsAre(*picture, qRgb(255, 255, 255)));
    picture->Graphics()->SetForeColor(Color(0x123456));
    EXPECT_EQ(picture->Graphics()->ForeColor(), Color(0x123456)) << "every call gives the same Graphics";
}

TEST(Picture, MaskIsMadeOnFirstUseAllBlackAndSameSize)
{
    auto picture = NewPicture(7, 5);
    EXPECT_FALSE(picture->HasMask());
    auto mask = picture->Mask();
    EXPECT_TRUE(picture->HasMask());
    // Asking again must hand back the same mask object rather than making a fresh one.
    EXPECT_EQ(picture->Mask(), mask);
    EXPECT_EQ(mask->Width(), 7);
    EXPECT_EQ(mask->Height(), 5);
    EXPECT_TRUE(AllPixelsAre(*mask, qRgb(0, 0, 0)));
}
