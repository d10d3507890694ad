/*
 * Fills the dock tile blue and checks that UpdateNow makes it the application's window icon and
 * counts one update.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QIcon>

#include "framework/DockItem.h"
#include "framework/Graphics.h"

TEST(DockItem, UpdateNowMakesTheDrawnPictureTheApplicationIcon)
{
    DockItem dock;
    dock.Graphics()->SetForeColor(Color(0x0000ff));
    dock.Graphics()->FillRect(0, 0, 128, 128);
    dock.UpdateNow();
    EXPECT_EQ(dock.Updates(), 1);
    const QImage icon = QGuiApplication::windowIcon().pixmap(128, 128).toImage();
    EXPECT_EQ(icon.pixelColor(64, 64), QColor(Qt::blue));
}
