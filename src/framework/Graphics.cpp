#include "framework/Graphics.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>

#include "framework/Convert.h"
#include "framework/PaintTarget.h"
#include "framework/Picture.h"

namespace {

QColor toQColor(Color c)
{
    return QColor(c.Red(), c.Green(), c.Blue());
}

QFont fontFor(const std::string& family, double size, bool bold)
{
    QFont font = family == "System" ? QGuiApplication::font() : QFont(QString::fromStdString(family));
    // The program sizes its text as fractions of a window, so a size counts pixels, as a point does
    // on a 72-dpi screen; Qt's points would grow with the desktop's dpi.
    if (size > 0)
        font.setPixelSize(std::max(1, ToInt32(std::round(size))));
    font.setBold(bold);
    return font;
}

// The pixels to draw, with the picture's mask applied when it has one.
QImage imageOf(Picture& picture)
{
    if (picture.HasMask())
        return picture.Target().maskedImage(picture.Mask()->Target());
    return picture.Target().image();
}

} // namespace

Graphics::Graphics(std::shared_ptr<PaintTarget> target) : m_target(std::move(target)) {}

Graphics::~Graphics() = default;

int Graphics::Width() const
{
    return m_target->width();
}

int Graphics::Height() const
{
    return m_target->height();
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2)
{
    QPainter& p = m_target->painter();
    p.setPen(QPen(toQColor(m_foreColor), std::max(m_penWidth, m_penHeight), Qt::SolidLine, Qt::SquareCap,
                  Qt::MiterJoin));
    // Through the pixel centres, so the pen covers whole pixels around each end point.
    p.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
    m_target->changed();
}

void Graphics::FillOval(int x, int y, int width, int height)
{
    QPainter& p = m_target->painter();
    p.setPen(Qt::NoPen);
    p.setBrush(toQColor(m_foreColor));
    p.drawEllipse(QRect(x, y, width, height));
    m_target->changed();
}

void Graphics::FillRect(int x, int y, int width, int height)
{
    m_target->painter().fillRect(QRect(x, y, width, height), toQColor(m_foreColor));
    m_target->changed();
}

void Graphics::DrawRect(int x, int y, int width, int height)
{
    DrawRoundRect(x, y, width, height, 0, 0);
}

void Graphics::DrawRoundRect(int x, int y, int width, int height, int ovalWidth, int ovalHeight)
{
    QPainter& p = m_target->painter();
    const int pen = std::max(m_penWidth, m_penHeight);
    p.setPen(QPen(toQColor(m_foreColor), pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    // The outline lies inside the rectangle, as wide as the pen.
    const double inset = pen / 2.0;
    p.drawRoundedRect(QRectF(x + inset, y + inset, width - pen, height - pen), ovalWidth / 2.0,
                      ovalHeight / 2.0);
    m_target->changed();
}

void Graphics::ClearRect(int x, int y, int width, int height)
{
    QPainter& p = m_target->painter();
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillRect(QRect(x, y, width, height), Qt::transparent);
    p.restore();
    m_target->changed();
}

void Graphics::DrawString(const std::string& text, int x, int y)
{
    QPainter& p = m_target->painter();
    p.setFont(fontFor(m_textFont, m_textSize, m_bold));
    p.setPen(toQColor(m_foreColor));
    p.drawText(QPointF(x, y), QString::fromStdString(text));
    m_target->changed();
}

int Graphics::StringWidth(const std::string& text) const
{
    return QFontMetrics(fontFor(m_textFont, m_textSize, m_bold)).horizontalAdvance(QString::fromStdString(text));
}

void Graphics::DrawPicture(const Ref<Picture>& picture, int x, int y)
{
    const QImage image = imageOf(*picture);
    m_target->painter().drawImage(QPoint(x, y), image);
    m_target->changed();
}

void Graphics::DrawPicture(const Ref<Picture>& picture, int x, int y, int width, int height,
                           int sx, int sy, int sw, int sh)
{
    if (width <= 0 || height <= 0 || sw <= 0 || sh <= 0)
        return;
    const QImage image = imageOf(*picture);
    QPainter& p = m_target->painter();
    if (width < sw || height < sh) {
        // Bilinear sampling skips source pixels when shrinking; QImage's smooth scaling averages them.
        p.drawImage(QPoint(x, y), image.copy(sx, sy, sw, sh).scaled(width, height, Qt::IgnoreAspectRatio,
                                                                  Qt::SmoothTransformation));
    } else {
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(QRect(x, y, width, height), image, QRect(sx, sy, sw, sh));
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
    m_target->changed();
}
