/*
 * Draws a filled, bordered rectangle with rounded corners in a private QWidget subclass. Each
 * setter stores its colour, border width or corner size in that widget's public fields and calls
 * update() to repaint.
 */
#include "framework/RoundRectangle.h"

#include <QPainter>
#include <QWidget>

namespace {
class RoundRectWidget : public QWidget {
public:
    QColor fill = Qt::white;
    QColor border = Qt::black;
    int borderWidth = 1;
    int ovalWidth = 0;
    int ovalHeight = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(borderWidth > 0 ? QPen(border, borderWidth) : QPen(Qt::NoPen));
        painter.setBrush(fill);
        // Insetting by half the pen width keeps the stroke inside the widget: a 4-pixel border is
        // centred 2 pixels in from each edge.
        const qreal inset = borderWidth / 2.0;
        // The oval sizes are full corner diameters, halved here into Qt's radii: SetOval(20, 10)
        // gives radii of 10 and 5.
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), ovalWidth / 2.0,
                                ovalHeight / 2.0);
    }
};

RoundRectWidget* shape(QWidget* widget) { return static_cast<RoundRectWidget*>(widget); }
}

RoundRectangle::RoundRectangle(Window& owner, std::string name)
    : RectControl(owner, std::move(name), new RoundRectWidget)
{
}

void RoundRectangle::SetFillColor(Color color)
{
    shape(Widget())->fill = QColor::fromRgb(color.rgb);
    Widget()->update();
}

void RoundRectangle::SetBorderColor(Color color)
{
    shape(Widget())->border = QColor::fromRgb(color.rgb);
    Widget()->update();
}

void RoundRectangle::SetBorderWidth(int width)
{
    shape(Widget())->borderWidth = width;
    Widget()->update();
}

void RoundRectangle::SetOval(int ovalWidth, int ovalHeight)
{
    shape(Widget())->ovalWidth = ovalWidth;
    shape(Widget())->ovalHeight = ovalHeight;
    Widget()->update();
}
