/*
 * Holds a surface's pixels as one premultiplied ARGB32 QImage and keeps three pieces of state in
 * step with it: a fill that is made only when the pixels are first used, an opacity flag that may
 * err only towards false, and a generation counter that invalidates cached scaled copies. Changes
 * to the pixels go through writable(), which first gives a shared image pixels of its own and then
 * makes any pending fill. The painter from painter() stays open until image() or end().
 * copyOpaque, drawMasked and clear end it before they change anything. Pixels come from the pixel
 * pool and go back to it.
 */
#include "framework/PaintTarget.h"

#include <algorithm>
#include <cstring>

#include "framework/PixelPool.h"

namespace {
// Every surface is kept in this format, so rows can be copied and blended as QRgb words.
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
// At most this many scaled copies are cached, and the oldest is dropped first.
constexpr std::size_t kScaledCopiesKept = 4;

bool allOpaque(const QImage& image)
{
    // Without an alpha channel every pixel is opaque, so no pixel needs to be looked at.
    if (!image.hasAlphaChannel())
        return true;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

// Each channel of a premultiplied pixel times a / 255, as Qt's own blending rounds it.
QRgb byteMul(QRgb x, uint a)
{
    // Red and blue are multiplied at once, each in its own 16-bit lane. Adding the lane's high
    // byte and 0x80 and then shifting by 8 divides by 255 with rounding. For example, a channel of
    // 200 times a=128 gives 25600; 25600+100+128=25828, and shifted by 8 that is 100.
    uint t = (x & 0xff00ff) * a;
    t = ((t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    // Alpha and green take the same steps in the other two lanes. Masking with 0xff00ff00 leaves
    // their results in place without a final shift.
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return x | t;
}

bool isArgb32(const QImage& image)
{
    // RGB32 has the same layout as the premultiplied format, with alpha always 255, so both can be
    // copied word by word.
    return image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_RGB32;
}

// The area of `from` (in its own coordinates) into `to` at `at`; both 32 bits a pixel.
void copyRows(QImage& to, QPoint at, const QImage& from, const QRect& area)
{
    // Four bytes a pixel. The caller must have clipped the area to both images.
    const auto bytes = static_cast<std::size_t>(area.width()) * 4;
    for (int row = 0; row < area.height(); ++row)
        std::memcpy(to.scanLine(at.y() + row) + at.x() * 4, from.constScanLine(area.top() + row) + area.left() * 4,
                    bytes);
}

QImage scaledPixels(const QImage& image, const QRect& source, const QSize& size)
{
    // Shrinking in either direction takes the averaging path.
    if (size.width() < source.width() || size.height() < source.height()) {
        // Bilinear sampling skips source pixels when shrinking; QImage's smooth scaling averages them.
        return image.copy(source).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // Enlarging draws with bilinear filtering into a transparent image of the target size.
    QImage scaled(size, kFormat);
    scaled.fill(Qt::transparent);
    QPainter p(&scaled);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(QPoint(0, 0), size), image, source);
    return scaled;
}
} // namespace

// Negative sizes become 0. Pooled pixels are taken unfilled: m_fillPending defers the fill to
// writable(), and the surface counts as opaque only if the fill colour is.
PaintTarget::PaintTarget(int width, int height, QColor fill)
    : m_image(TakePooledPixels(std::max(width, 0), std::max(height, 0), kFormat)),
      m_fill(fill),
      m_fillPending(true),
      m_opaque(fill.alpha() == 255)
{
}

// The whole image is scanned once, so a surface made from an opaque picture starts out opaque.
PaintTarget::PaintTarget(QImage image)
    : m_image(image.convertToFormat(kFormat)), m_fill(Qt::transparent), m_opaque(allOpaque(m_image))
{
}

PaintTarget::~PaintTarget()
{
    // The painter must end before its image goes back to the pool.
    end();
    ReturnPooledPixels(std::move(m_image));
}

QImage& PaintTarget::writable()
{
    // A shared image is replaced by pooled pixels of the same size. The old content is copied only
    // when no fill is pending, because a pending fill overwrites it anyway.
    if (!m_image.isNull() && !m_image.isDetached()) {
        // Shared with the surface it was copied from: take pixels of its own before changing them.
        QImage own = TakePooledPixels(m_image.width(), m_image.height(), m_image.format());
        if (!m_fillPending)
            copyRows(own, QPoint(0, 0), m_image, m_image.rect());
        m_image = std::move(own);
    }
    // Pooled pixels hold whatever was last drawn in them: until the pending fill is made they are
    // not this surface's, so nothing reads them before.
    if (m_fillPending) {
        m_image.fill(m_fill);
        m_fillPending = false;
    }
    return m_image;
}

const QImage& PaintTarget::image()
{
    end();
    // A pending fill is made here, so the caller never sees leftover pooled pixels.
    if (m_fillPending)
        writable();
    return m_image;
}

QPainter& PaintTarget::painter()
{
    if (!m_painter) {
        // This runs first so the painter never works on a shared image or on unfilled pooled
        // pixels.
        writable();
        m_painter = std::make_unique<QPainter>(&m_image);
        // Smooth pixmap scaling is switched on by the scaled draws that need it, not here.
        m_painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    }
    // Each call counts as a change, because the caller will draw with the painter. Cached scaled
    // copies are dropped even if nothing is drawn.
    ++m_generation;
    return *m_painter;
}

void PaintTarget::end()
{
    m_painter.reset();
}

QImage PaintTarget::maskedImage(PaintTarget& mask)
{
    // The result starts transparent, so masked-out pixels stay transparent rather than taking this
    // surface's fill.
    QImage result(width(), height(), kFormat);
    result.fill(Qt::transparent);
    PaintTarget masked(std::move(result));
    masked.drawMasked(image(), mask.image(), 0, 0);
    return masked.image();
}

const QImage& PaintTarget::scaledCopy(const QRect& source, const QSize& size)
{
    const QImage& pixels = image();
    // A request for the whole image at its own size returns the pixels themselves, uncached.
    if (source == pixels.rect() && size == pixels.size())
        return pixels;
    const auto stale = [this](const ScaledCopy& c) { return c.generation != m_generation; };
    // Copies made before the latest change are dropped first, so a lookup never returns old
    // pixels.
    m_scaledCopies.erase(std::remove_if(m_scaledCopies.begin(), m_scaledCopies.end(), stale), m_scaledCopies.end());
    for (const ScaledCopy& c : m_scaledCopies)
        if (c.source == source && c.size == size)
            return c.image;
    if (m_scaledCopies.size() == kScaledCopiesKept)
        m_scaledCopies.erase(m_scaledCopies.begin());
    m_scaledCopies.push_back({source, size, m_generation, scaledPixels(pixels, source, size)});
    // The reference lies inside the vector, so it is good only until the next scaledCopy call.
    return m_scaledCopies.back().image;
}

void PaintTarget::copyOpaque(const QImage& source, int x, int y)
{
    // For example, a 100x50 source at (-10, 0) on an 80x80 surface gives the area (0, 0) 80x50,
    // read from source column 10 onwards.
    const QRect area = QRect(x, y, source.width(), source.height()) & QRect(0, 0, width(), height());
    if (area.isEmpty())
        return;
    end();
    ++m_generation;
    // A source of exactly the surface's size and format replaces the pixels outright and shares
    // its memory. The old pixels go back to the pool, and nothing is left to fill.
    if (area.size() == m_image.size() && source.size() == m_image.size() && source.format() == m_image.format()) {
        ReturnPooledPixels(std::move(m_image));
        m_image = source;
        m_fillPending = false;
        m_opaque = true;
        return;
    }
    QImage& pixels = writable();
    // Only a copy that covers the whole surface can make it opaque. A partial copy leaves the flag
    // as it was.
    if (area == pixels.rect())
        m_opaque = true;
    // Other formats go through a painter in Source mode, which replaces pixels rather than
    // blending them.
    if (!isArgb32(pixels) || !isArgb32(source)) {
        QPainter p(&pixels);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(x, y, source);
        return;
    }
    // The area is in surface coordinates; moving it by (-x, -y) gives the same pixels in the
    // source.
    copyRows(pixels, area.topLeft(), source, area.translated(-x, -y));
}

void PaintTarget::drawMasked(const QImage& source, const QImage& mask, int x, int y)
{
    const QImage src = isArgb32(source) ? source : source.convertToFormat(kFormat);
    const QImage coverage = isArgb32(mask) ? mask : mask.convertToFormat(kFormat);
    // Only the overlap of source and mask is drawn, clipped to the surface.
    const QRect area = QRect(x, y, std::min(src.width(), coverage.width()), std::min(src.height(), coverage.height()))
                       & QRect(0, 0, width(), height());
    if (area.isEmpty())
        return;
    end();
    ++m_generation;
    QImage& pixels = writable();
    for (int row = area.top(); row <= area.bottom(); ++row) {
        auto* d = reinterpret_cast<QRgb*>(pixels.scanLine(row)) + area.left();
        const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(row - y)) + (area.left() - x);
        const auto* m = reinterpret_cast<const QRgb*>(coverage.constScanLine(row - y)) + (area.left() - x);
        for (int i = 0; i < area.width(); ++i) {
            // Masks are mostly pure black and white; only their edges blend.
            if (m[i] == 0xffffffff)
                continue;
            // Pure white hides the pixel, pure black shows it at full strength, and any other grey
            // scales the source by 255 minus its grey.
            QRgb shown = s[i];
            if (m[i] != 0xff000000) {
                // For example, a grey of 128 gives a = 127, about half coverage.
                const uint a = 255 - static_cast<uint>(qGray(m[i]));
                if (a == 0)
                    continue;
                shown = byteMul(shown, a);
            }
            const uint alpha = qAlpha(shown);
            // This is source-over for premultiplied pixels: dest becomes src + dest * (255 - src
            // alpha) / 255. An opaque source simply replaces the pixel.
            d[i] = alpha == 255 ? shown : shown + byteMul(d[i], 255 - alpha);
        }
    }
}

void PaintTarget::clear()
{
    end();
    ++m_generation;
    // The fill is only marked as pending; the next writable() makes it.
    m_fillPending = true;
    m_opaque = m_fill.alpha() == 255;
    changed();
}

void PaintTarget::resize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    // The same size changes nothing, and no change is reported.
    if (width == m_image.width() && height == m_image.height())
        return;
    // The painter is ended and any pending fill made, so the old content is final before it is
    // copied.
    const QImage& old = image();
    QImage resized(width, height, kFormat);
    // Any area beyond the old size takes the fill colour. The old pixels are copied over it at the
    // top left, keeping their alpha.
    resized.fill(m_fill);
    {
        QPainter p(&resized);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, old);
    }
    ++m_generation;
    m_image = std::move(resized);
    // The surface stays opaque only if it already was and the fill that covers any new area is
    // opaque.
    m_opaque = m_opaque && m_fill.alpha() == 255;
    changed();
}

void PaintTarget::changed()
{
    if (m_onChange)
        m_onChange();
}
