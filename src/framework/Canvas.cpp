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
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (Ref<Picture> backdrop = m_canvas.Backdrop())
            painter.drawImage(0, 0, backdrop->Target().image());
        painter.drawImage(0, 0, m_canvas.Target().image());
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
    m_target->setWidget(Widget());
}

Canvas::~Canvas() = default;

Ref<::Graphics> Canvas::Graphics() { return m_graphics; }

void Canvas::SetBackdrop(Ref<Picture> picture)
{
    m_backdrop = std::move(picture);
    m_target->changed();
}

void Canvas::applyGeometry()
{
    RectControl::applyGeometry();
    m_target->resize(std::max(1, Width()), std::max(1, Height()));
}

void Canvas::Repaint(bool erase, int x, int y, int width, int height)
{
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
    m_target->changed();
}
