#include <gtest/gtest.h>

#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QWidget>

#include "ClockTest.h"
#include "framework/Controls.h"
#include "framework/PaintTarget.h"
#include "framework/Picture.h"
#include "framework/Runtime.h"

namespace {

// What the screen shows of the window's content area: the window's backing store, as last flushed.
QImage Shown(const Window& window)
{
    QWidget* content = window.ContentWidget();
    const QPoint at = content->mapTo(content->window(), QPoint(0, 0));
    return content->window()
        ->screen()
        ->grabWindow(content->window()->winId(), at.x(), at.y(), content->width(), content->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The window's pixels laid on its white back colour, then each visible canvas in creation order:
// its backdrop, then its pixels, each blended.
QImage Composed(const Window& window)
{
    QImage composed(window.ContentWidget()->size(), QImage::Format_RGB32);
    composed.fill(Qt::white);
    QPainter painter(&composed);
    painter.drawImage(0, 0, window.Target().image());
    for (const auto& control : window.Controls()) {
        auto* canvas = dynamic_cast<Canvas*>(control.get());
        if (!canvas || !canvas->Widget()->isVisible())
            continue;
        painter.setClipRect(canvas->Left(), canvas->Top(), canvas->Width(), canvas->Height());
        if (Ref<Picture> backdrop = canvas->Backdrop())
            painter.drawImage(canvas->Left(), canvas->Top(), backdrop->Target().image());
        painter.drawImage(canvas->Left(), canvas->Top(), canvas->Target().image());
    }
    return composed;
}

// The content area less the controls Qt draws itself (buttons, boxes, pop-ups) and what lies on them.
QRegion DrawnByTheProgram(const Window& window)
{
    QRegion region(window.ContentWidget()->rect());
    for (const auto& control : window.Controls()) {
        auto* rc = dynamic_cast<RectControl*>(control.get());
        if (rc && !dynamic_cast<Canvas*>(rc) && rc->Widget() && rc->Widget()->isVisible() && !rc->ParentControl())
            region -= QRect(rc->Left(), rc->Top(), rc->Width(), rc->Height());
    }
    return region;
}

int DifferentPixels(const QImage& a, const QImage& b, const QRegion& region)
{
    int different = 0;
    for (const QRect& r : region)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                different += a.pixel(x, y) != b.pixel(x, y);
    return different;
}

} // namespace

class WindowPixelsTest : public ClockTest {};

// Opaque canvases are copied and hide what lies beneath them, and a flash repaints only its canvases:
// after ticks, flashes and refreshes in every layout, the screen still shows exactly the blend of
// everything the program drew.
TEST_F(WindowPixelsTest, TheScreenShowsTheBlendOfTheWindowAndItsCanvases)
{
    SetTime(10, 8, 37);
    OpenWindow();
    window->Timer1->SetMode(0);
    window->Timer3->SetMode(0);
    window->TellTheTimeFlashing = true;
    window->NewTimeFlashing = true;
    window->SpeakTimeFlashing = true;
    window->hour = "3";
    window->minute = "25";
    for (const bool lessComplex : {false, true}) {
        for (const bool clock : {true, false}) {
            for (const int percent : {100, 75, 50}) {
                for (const bool digital : {true, false}) {
                    SCOPED_TRACE(std::to_string(percent) + (digital ? " with digital" : " without digital")
                                 + (clock ? ", time of day" : ", quiz") + (lessComplex ? ", less" : ", more"));
                    window->HasComplexInterface = lessComplex;
                    window->ChangeInterface(lessComplex);
                    window->IsClock = clock;
                    window->percent = percent;
                    window->displayDigital = digital;
                    window->ResizeWindow(percent, digital);
                    window->Refresh();
                    DoEvents();
                    EXPECT_EQ(DifferentPixels(Shown(*window), Composed(*window), DrawnByTheProgram(*window)), 0)
                        << "refreshed, before a tick";
                    for (int tick = 0; tick < 3; ++tick) {
                        window->Timer1->Fire();
                        DoEvents();
                        window->Timer3->Fire();
                        DoEvents();
                    }
                    EXPECT_EQ(DifferentPixels(Shown(*window), Composed(*window), DrawnByTheProgram(*window)), 0);
                }
            }
        }
    }
}
