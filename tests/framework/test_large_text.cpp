#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "framework/GlyphImages.h"
#include "framework/Graphics.h"
#include "framework/PaintTarget.h"
#include "framework/Picture.h"

// Text too large for Qt's own glyph cache is drawn from glyph images of our own; it must look as
// QPainter draws it, from the smallest such size on. (Smaller text is QPainter's own.)
TEST(LargeText, LooksAsQtDrawsIt)
{
    const QString text = QStringLiteral("03:42:18 PM Wy");
    for (int size : {kLargeTextPixelSize, 72, 128}) {
        SCOPED_TRACE(size);
        auto picture = NewPicture(900, 200);
        auto g = picture->Graphics();
        g->SetTextFont("Times");
        g->SetTextSize(size);
        g->SetForeColor(Color(0x000055));
        g->DrawString(text.toStdString(), 13, 150);

        QImage expected(900, 200, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        {
            QPainter p(&expected);
            p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            QFont font(QStringLiteral("Times"));
            font.setPixelSize(size);
            p.setFont(font);
            p.setPen(QColor(0, 0, 0x55));
            p.drawText(QPointF(13, 150), text);
        }

        const QImage& drawn = picture->Target().image();
        int largest = 0;
        int inked = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 900; ++x) {
                const QColor a = drawn.pixelColor(x, y);
                const QColor b = expected.pixelColor(x, y);
                largest = std::max({largest, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                    std::abs(a.blue() - b.blue())});
                inked += b != QColor(Qt::white);
            }
        }
        EXPECT_GT(inked, 1000);
        EXPECT_LE(largest, 16);
    }
}
