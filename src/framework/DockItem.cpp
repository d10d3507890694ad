#include "framework/DockItem.h"

#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <utility>

#include "framework/PaintTarget.h"
#include "framework/Picture.h"

namespace {
constexpr int kIconSize = 128;

// An icon of one picture that keeps no copies. Qt's own pixmap icons put every size asked of them in
// the global pixmap cache under the pixmap's key; a new picture every second would fill it.
class OnePictureIcon : public QIconEngine {
public:
    explicit OnePictureIcon(QPixmap pixmap) : m_pixmap(std::move(pixmap)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        painter->drawPixmap(rect, m_pixmap);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return m_pixmap.size().boundedTo(size);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        if (m_pixmap.width() <= size.width() && m_pixmap.height() <= size.height())
            return m_pixmap;
        return m_pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override
    {
        return pixmap(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {m_pixmap.size()}; }
    QIconEngine* clone() const override { return new OnePictureIcon(m_pixmap); }

private:
    QPixmap m_pixmap;
};
}

// The tile starts transparent, so the taskbar shows only what the program draws.
DockItem::DockItem()
    : m_picture(New<Picture>(std::make_shared<PaintTarget>(kIconSize, kIconSize, QColor(Qt::transparent))))
{
}

// A picture drawn with a soft-edged mask over the last one would thicken its edges with every update.
Ref<Graphics> DockItem::Graphics()
{
    if (std::exchange(m_updatedSinceDrawn, false))
        m_picture->Target().clear();
    return m_picture->Graphics();
}

DockItem::~DockItem() = default;

// The clock redraws the tile four times a second, mostly with the same picture.
void DockItem::UpdateNow()
{
    PaintTarget& target = m_picture->Target();
    const QImage icon = m_picture->HasMask() ? target.maskedImage(m_picture->Mask()->Target()) : target.image();
    if (!m_shown || *m_shown != icon) {
        m_shown = std::make_unique<QImage>(icon);
        QGuiApplication::setWindowIcon(QIcon(new OnePictureIcon(QPixmap::fromImage(icon))));
    }
    m_updatedSinceDrawn = true;
    ++m_updates;
}
