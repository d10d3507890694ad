#include "framework/Canvas.h"

#include <QPainter>
#include <QWidget>

#include "framework/Dispatch.h"
#include "framework/Graphics.h"
#include "framework/PaintTarget.h"
#include "framework/Picture.h"

namespace {
class CanvasWidget : public QWidget {
public:
    explicit CanvasWidget(Canvas& canvas) : m_canvas(canvas)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    // Opaque pixels are copied, not blended, and hide whatever lies beneath them. A copy shows what a
    // blend would because opaque() is never true of pixels that are not.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        PaintTarget& target = m_canvas.Target();
        const Ref<Picture> backdrop = m_canvas.Backdrop();
        if (!target.opaque() && backdrop) {
            if (m_canvas.BackdropCovers())
                painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(0, 0, backdrop->Target().image());
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        if (target.opaque())
            painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, target.image());
    }

private:
    Canvas& m_canvas;
};
}

Canvas::Canvas(Window& owner, std::string name)
    : RectControl(owner, std::move(name), new CanvasWidget(*this)),
      m_target(std::make_shared<PaintTarget>(1, 1, Qt::transparent)),
      m_graphics(New<::Graphics>(m_target))
{
    m_target->setOnChange([this] { show(); });
}

Canvas::~Canvas() = default;

Ref<::Graphics> Canvas::Graphics() { return m_graphics; }

void Canvas::SetBackdrop(Ref<Picture> picture)
{
    m_backdrop = std::move(picture);
    show();
}

bool Canvas::BackdropCovers() const
{
    if (!m_backdrop)
        return false;
    const PaintTarget& pixels = m_backdrop->Target();
    return pixels.opaque() && pixels.width() >= Width() && pixels.height() >= Height();
}

// Qt paints what lies beneath a widget unless the widget says it paints every pixel itself; the
// pixels' opacity can change with any drawing, so the widget says it again before each repaint.
void Canvas::show()
{
    if (m_showHeld)
        return;
    QWidget* widget = Widget();
    const bool opaque = m_target->opaque() || BackdropCovers();
    if (widget->testAttribute(Qt::WA_OpaquePaintEvent) != opaque)
        widget->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    widget->update();
}

void Canvas::applyGeometry()
{
    RectControl::applyGeometry();
    m_target->resize(std::max(1, Width()), std::max(1, Height()));
}

// Pixels that come out as they were need no repaint on screen, nor does what lies beneath them: the
// frame flash mostly redraws the same frames, over buttons that are costly to paint.
void Canvas::Repaint(bool erase, int x, int y, int width, int height)
{
    // Held, not copied: the erase and the drawing take pixels of their own (PaintTarget::writable).
    const QImage before = m_target->image();
    m_showHeld = true;
    struct Release {
        bool& held;
        ~Release() { held = false; }
    } release{m_showHeld};
    const QRect area = QRect(x, y, width, height) & QRect(0, 0, Width(), Height());
    if (erase && area == QRect(0, 0, Width(), Height())) {
        m_target->clear();
    } else if (erase && !area.isEmpty()) {
        QPainter& painter = m_target->painter();
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(area, Qt::transparent);
        painter.restore();
        m_target->markTranslucent();
    }
    RaiseEvent(EventName("Paint"), [this] {
        if (OnPaint)
            OnPaint(*m_graphics);
    });
    m_showHeld = false;
    if (m_target->image() != before)
        show();
}
