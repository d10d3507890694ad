/*
 * Holds drawing state (colour, pen, font) and turns each call into Qt painting on the shared
 * PaintTarget's painter, then reports the change to the target. Each public drawing call first
 * hands its name, numbers and current state to a process-wide recorder when one is set. Large text
 * goes through cached glyph images and smaller text through drawText.
 */
#include "framework/Graphics.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>

#include "framework/Convert.h"
#include "framework/GlyphImages.h"
#include "framework/PaintTarget.h"
#include "framework/Picture.h"

namespace {

std::function<void(const GraphicsCall&)>& recorder()
{
    // One recorder for all Graphics objects; while it is empty, record does nothing.
    static std::function<void(const GraphicsCall&)> instance;
    return instance;
}

QColor toQColor(Color c)
{
    return QColor(c.Red(), c.Green(), c.Blue());
}

QFont fontFor(const std::string& family, double size, bool bold)
{
    // "System" takes the application's font and other names become a QFont family; a size of 0 or
    // less keeps that font's own size, and a positive size such as 0.4 rounds to 0 and is raised
    // to 1 pixel.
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
    // The mask's pixels are combined into a new image.
    if (picture.HasMask())
        return picture.Target().maskedImage(picture.Mask()->Target());
    return picture.Target().image();
}

} // namespace

Graphics::Graphics(std::shared_ptr<PaintTarget> target) : m_target(std::move(target)) {}

Graphics::~Graphics() = default;

void Graphics::SetRecorder(std::function<void(const GraphicsCall&)> recorder)
{
    ::recorder() = std::move(recorder);
}

void Graphics::record(const char* name, std::initializer_list<int> args, const std::string& text,
                      const Picture* picture) const
{
    // Sent before drawing, with the state in force, so a test sees the pen and font each call
    // used.
    if (::recorder())
        ::recorder()({this, name, args, text, picture, m_foreColor, m_penWidth, m_penHeight, m_textFont, m_textSize});
}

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
    record("DrawLine", {x1, y1, x2, y2});
    QPainter& p = m_target->painter();
    // Example: PenWidth 1 and PenHeight 3 draw with a 3-pixel pen; the square cap extends each end
    // by half of it.
    p.setPen(QPen(toQColor(m_foreColor), std::max(m_penWidth, m_penHeight), Qt::SolidLine, Qt::SquareCap,
                  Qt::MiterJoin));
    // Through the pixel centres, so the pen covers whole pixels around each end point.
    p.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
    m_target->changed();
}

void Graphics::FillOval(int x, int y, int width, int height)
{
    record("FillOval", {x, y, width, height});
    QPainter& p = m_target->painter();
    p.setPen(Qt::NoPen);
    p.setBrush(toQColor(m_foreColor));
    p.drawEllipse(QRect(x, y, width, height));
    m_target->changed();
}

void Graphics::FillRect(int x, int y, int width, int height)
{
    record("FillRect", {x, y, width, height});
    m_target->painter().fillRect(QRect(x, y, width, height), toQColor(m_foreColor));
    m_target->changed();
}

void Graphics::DrawRect(int x, int y, int width, int height)
{
    record("DrawRect", {x, y, width, height});
    // Recorded once as DrawRect; roundRect records nothing.
    roundRect(x, y, width, height, 0, 0);
}

void Graphics::DrawRoundRect(int x, int y, int width, int height, int ovalWidth, int ovalHeight)
{
    record("DrawRoundRect", {x, y, width, height, ovalWidth, ovalHeight});
    roundRect(x, y, width, height, ovalWidth, ovalHeight);
}

void Graphics::roundRect(int x, int y, int width, int height, int ovalWidth, int ovalHeight)
{
    QPainter& p = m_target->painter();
    const int pen = std::max(m_penWidth, m_penHeight);
    p.setPen(QPen(toQColor(m_foreColor), pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    // The outline lies inside the rectangle, as wide as the pen.
    const double inset = pen / 2.0;
    // Example: x 0, width 10 and pen 2 give a rectangle from 1 to 9 whose stroke covers 0 to 10;
    // the oval sizes are diameters, halved into Qt's radii.
    p.drawRoundedRect(QRectF(x + inset, y + inset, width - pen, height - pen), ovalWidth / 2.0,
                      ovalHeight / 2.0);
    m_target->changed();
}

void Graphics::ClearRect(int x, int y, int width, int height)
{
    record("ClearRect", {x, y, width, height});
    QPainter& p = m_target->painter();
    // The painter is shared by every call on the target, so the clear mode is restored rather than
    // left for the next call.
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillRect(QRect(x, y, width, height), Qt::transparent);
    p.restore();
    m_target->markTranslucent();
    m_target->changed();
}

void Graphics::DrawString(const std::string& text, int x, int y)
{
    record("DrawString", {x, y}, text);
    QPainter& p = m_target->painter();
    const QFont font = fontFor(m_textFont, m_textSize, m_bold);
    // At 65 pixels and above, glyph images replace drawText; a point-sized default font reports a
    // pixel size of -1 here, so it takes drawText.
    if (font.pixelSize() >= kLargeTextPixelSize) {
        DrawTextFromGlyphImages(p, font, toQColor(m_foreColor), QPointF(x, y), QString::fromStdString(text));
    } else {
        p.setFont(font);
        p.setPen(toQColor(m_foreColor));
        p.drawText(QPointF(x, y), QString::fromStdString(text));
    }
    m_target->changed();
}

int Graphics::StringWidth(const std::string& text) const
{
    // Measures with the same font DrawString builds.
    return QFontMetrics(fontFor(m_textFont, m_textSize, m_bold)).horizontalAdvance(QString::fromStdString(text));
}

void Graphics::DrawPicture(const Ref<Picture>& picture, int x, int y)
{
    record("DrawPicture", {x, y}, {}, picture.get());
    Picture& source = *picture;
    // A masked picture goes through drawMasked, an opaque one through copyOpaque, and any other is
    // blended by the painter.
    if (source.HasMask())
        m_target->drawMasked(source.Target().image(), source.Mask()->Target().image(), x, y);
    else if (source.Target().opaque())
        m_target->copyOpaque(source.Target().image(), x, y);
    else
        m_target->painter().drawImage(QPoint(x, y), source.Target().image());
    m_target->changed();
}

void Graphics::DrawPicture(const Ref<Picture>& picture, int x, int y, int width, int height,
                           int sx, int sy, int sw, int sh)
{
    record("DrawPicture", {x, y, width, height, sx, sy, sw, sh}, {}, picture.get());
    // Recorded even when an empty size or source area leaves nothing to draw.
    if (width <= 0 || height <= 0 || sw <= 0 || sh <= 0)
        return;
    Picture& source = *picture;
    const QRect area(sx, sy, sw, sh);
    const QSize size(width, height);
    // Held by value, so that a picture drawn onto itself still reads its pixels as they were.
    const QImage scaled = source.HasMask() ? PaintTarget(imageOf(source)).scaledCopy(area, size)
                                           : source.Target().scaledCopy(area, size);
    // The opaque route applies only to an unmasked picture.
    if (!source.HasMask() && source.Target().opaque())
        m_target->copyOpaque(scaled, x, y);
    else
        m_target->painter().drawImage(QPoint(x, y), scaled);
    m_target->changed();
}
