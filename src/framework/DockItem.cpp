#include "framework/DockItem.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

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

Ref<Graphics> DockItem::Graphics()
{
    return m_picture->Graphics();
}

void DockItem::UpdateNow()
{
    PaintTarget& target = m_picture->Target();
    const QImage icon = m_picture->HasMask() ? target.maskedImage(m_picture->Mask()->Target()) : target.image();
    QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    ++m_updates;
}
