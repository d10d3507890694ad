#include "framework/DockItem.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <utility>

#include "framework/PaintTarget.h"
#include "framework/Picture.h"

namespace {
constexpr int kIconSize = 128;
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
        QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    }
    m_updatedSinceDrawn = true;
    ++m_updates;
}
