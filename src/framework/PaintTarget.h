#pragma once
// Framework-internal: the pixels behind a Picture, a Canvas, a Window or the dock tile.
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class PaintTarget {
public:
    /// A surface of w x h pixels filled with `fill` (transparent surfaces use Qt::transparent). The
    /// pixels may be reused from a surface that has gone; the fill is made when they are first used.
    PaintTarget(int width, int height, QColor fill);
    explicit PaintTarget(QImage image);
    ~PaintTarget();
    PaintTarget(const PaintTarget&) = delete;
    PaintTarget& operator=(const PaintTarget&) = delete;

    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }

    /// The pixels, with any drawing in progress finished first.
    const QImage& image();
    /// A painter on the pixels, begun on first use and kept until image() or end().
    QPainter& painter();
    void end();
    /// A copy of the pixels with a mask's grey applied as coverage: black shows, white hides.
    QImage maskedImage(PaintTarget& mask);

    /// True while every pixel is fully opaque. It may say false of pixels that happen to be opaque,
    /// never true of pixels that are not: whoever shows or copies the pixels relies on that.
    bool opaque() const { return m_opaque; }
    /// Drawing that may leave pixels transparent (clearing) says so.
    void markTranslucent() { m_opaque = false; }
    /// Counts the changes; a copy made from the pixels is good while the count stays.
    std::uint64_t generation() const { return m_generation; }
    /// An area of the pixels scaled smoothly to the size, kept until the pixels change.
    const QImage& scaledCopy(const QRect& source, const QSize& size);
    /// Puts fully opaque pixels at (x, y), clipped, without blending; pixels that cover the whole
    /// surface leave it opaque. When they match the surface exactly the two share their memory until
    /// either is drawn on.
    void copyOpaque(const QImage& source, int x, int y);
    /// Draws the source at (x, y) where the mask's grey lets it show (black shows, white hides).
    void drawMasked(const QImage& source, const QImage& mask, int x, int y);

    /// Fills everything with the surface's fill colour.
    void clear();
    void resize(int width, int height);

    /// Runs after each change, so whatever shows these pixels can show them again.
    void setOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }
    void changed();

private:
    struct ScaledCopy {
        QRect source;
        QSize size;
        std::uint64_t generation;
        QImage image;
    };

    QImage& writable();

    QImage m_image;
    QColor m_fill;
    std::unique_ptr<QPainter> m_painter;
    std::function<void()> m_onChange;
    bool m_fillPending = false;
    bool m_opaque = false;
    std::uint64_t m_generation = 0;
    std::vector<ScaledCopy> m_scaledCopies;
};
