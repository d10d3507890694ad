#pragma once
#include <memory>

#include "framework/Ref.h"

class Graphics;
class Picture;
class QImage;

/// The application's icon on the desktop's taskbar or dock: a 128 x 128 picture.
class DockItem {
public:
    DockItem();
    ~DockItem();
    /// The tile's drawing surface; the first call after an update starts from a clear tile.
    Ref<::Graphics> Graphics();
    /// Sets the picture drawn so far as the application's icon; the desktop hears of it only when it
    /// differs from the icon it shows.
    void UpdateNow();
    /// The icon picture as last drawn.
    Ref<::Picture> IconPicture() const { return m_picture; }
    int Updates() const { return m_updates; }

private:
    Ref<::Picture> m_picture;
    std::unique_ptr<QImage> m_shown;
    bool m_updatedSinceDrawn = false;
    int m_updates = 0;
};
