/*
 * Checks that resizing a PaintTarget keeps its drawn pixels and leaves the added area transparent,
 * and that clear makes every pixel transparent again.
 */
#include <gtest/gtest.h>

#include "framework/PaintTarget.h"

TEST(PaintTarget, ResizeKeepsThePixelsAndFillsTheNewArea)
{
    PaintTarget target(4, 4, Qt::transparent);
    target.painter().fillRect(0, 0, 4, 4, Qt::red);
    target.resize(6, 3);
    const QImage& image = target.image();
    ASSERT_EQ(image.size(), QSize(6, 3));
    // Pixel (3, 2) was inside the old red 4×4 square and is still inside the new 6×3 size.
    EXPECT_EQ(image.pixelColor(3, 2), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(4, 2).alpha(), 0);

    target.clear();
    EXPECT_EQ(target.image().pixelColor(0, 0).alpha(), 0);
}
