#pragma once
// Framework-internal: the pixels behind a Picture, a Canvas, a Window or the dock tile.
#include <QImage>
#include <QPainter>
#include <memory>

class QWidget;

class PaintTarget {
public:
    /// A surface of w x h pixels filled with `fill` (transparent surfaces use Qt::transparent).
    PaintTarget(int width, int height, QColor fill);
    explicit PaintTarget(QImage image);
    ~PaintTarget();

    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }

    /// The pixels, with any drawing in progress finished first.
    const QImage& image();
    /// A painter on the pixels, begun on first use and kept until image() or end().
    QPainter& painter();
    void end();
    /// A copy of the pixels with a mask's grey applied as coverage: black shows, white hides.
    QImage maskedImage(PaintTarget& mask);

    /// Fills everything with the surface's fill colour.
    void clear();
    void resize(int width, int height);

    /// The widget that shows these pixels; it is updated after each change.
    void setWidget(QWidget* widget) { m_widget = widget; }
    void changed();

private:
    QImage m_image;
    QColor m_fill;
    std::unique_ptr<QPainter> m_painter;
    QWidget* m_widget = nullptr;
};
