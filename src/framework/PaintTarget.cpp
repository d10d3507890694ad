#include "framework/PaintTarget.h"

#include <QWidget>
#include <algorithm>

namespace {
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
}

PaintTarget::PaintTarget(int width, int height, QColor fill)
    : m_image(std::max(width, 0), std::max(height, 0), kFormat), m_fill(fill)
{
    m_image.fill(m_fill);
}

PaintTarget::PaintTarget(QImage image)
    : m_image(image.convertToFormat(kFormat)), m_fill(Qt::transparent)
{
}

PaintTarget::~PaintTarget() = default;

const QImage& PaintTarget::image()
{
    end();
    return m_image;
}

QPainter& PaintTarget::painter()
{
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(&m_image);
        // Smooth pixmap scaling is switched on by the scaled draws that need it, not here.
        m_painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    }
    return *m_painter;
}

void PaintTarget::end()
{
    m_painter.reset();
}

QImage PaintTarget::maskedImage(PaintTarget& mask)
{
    QImage result = image();
    QImage coverage = mask.image().convertToFormat(QImage::Format_Grayscale8);
    coverage.invertPixels();
    // Black in the mask shows the picture, white hides it: the inverted grey is the alpha to keep.
    const QImage alpha(coverage.constBits(), coverage.width(), coverage.height(),
                       coverage.bytesPerLine(), QImage::Format_Alpha8);
    QPainter p(&result);
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.drawImage(0, 0, alpha);
    return result;
}

void PaintTarget::clear()
{
    end();
    m_image.fill(m_fill);
    changed();
}

void PaintTarget::resize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == m_image.width() && height == m_image.height())
        return;
    end();
    QImage resized(width, height, kFormat);
    resized.fill(m_fill);
    {
        QPainter p(&resized);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, m_image);
    }
    m_image = std::move(resized);
    changed();
}

void PaintTarget::changed()
{
    if (m_widget)
        m_widget->update();
}
