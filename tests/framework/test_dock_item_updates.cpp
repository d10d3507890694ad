/*
 * Checks how DockItem turns drawing on its tile into the application icon: after each UpdateNow
 * the tile starts clear, and the icon is replaced only when the picture differs. DrawSquare fills
 * a square of one colour from the tile's top left corner.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QIcon>

#include "framework/DockItem.h"
#include "framework/Graphics.h"
#include "framework/PaintTarget.h"
#include "framework/Picture.h"

namespace {
void DrawSquare(DockItem& dock, Color colour, int size)
{
    dock.Graphics()->SetForeColor(colour);
    dock.Graphics()->FillRect(0, 0, size, size);
}
} // namespace

TEST(DockItemUpdates, EachDrawingAfterAnUpdateStartsFromAClearTile)
{
    DockItem dock;
    DrawSquare(dock, Color(0xff0000), 128);
    dock.UpdateNow();
    DrawSquare(dock, Color(0x0000ff), 10);
    dock.UpdateNow();
    const QImage& tile = dock.IconPicture()->Target().image();
    // The red 128-pixel square from before is gone; outside the new 10-pixel square the tile is
    // fully transparent.
    EXPECT_EQ(tile.pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(tile.pixelColor(64, 64).alpha(), 0);
}

// The tile is redrawn four times a second; the desktop hears only of a picture that differs.
TEST(DockItemUpdates, TheIconIsSetAgainOnlyWhenThePictureChanges)
{
    DockItem dock;
    DrawSquare(dock, Color(0x00ff00), 128);
    dock.UpdateNow();
    const qint64 first = QGuiApplication::windowIcon().cacheKey();
    DrawSquare(dock, Color(0x00ff00), 128);
    dock.UpdateNow();
    // The same picture keeps the icon's cache key, though UpdateNow still counts the update.
    EXPECT_EQ(QGuiApplication::windowIcon().cacheKey(), first);
    DrawSquare(dock, Color(0xff00ff), 128);
    dock.UpdateNow();
    EXPECT_NE(QGuiApplication::windowIcon().cacheKey(), first);
    EXPECT_EQ(dock.Updates(), 3);
    const QIcon icon = QGuiApplication::windowIcon();
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(128, 128)});
    EXPECT_EQ(icon.pixmap(QSize(128, 128)).toImage().pixelColor(64, 64), QColor(0xff, 0x00, 0xff));
    // The icon holds the single 128-pixel picture, and a request for a smaller size still gets
    // that size.
    EXPECT_EQ(icon.pixmap(QSize(32, 32)).size(), QSize(32, 32)) << "smaller sizes are scaled";
}
