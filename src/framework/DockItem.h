#pragma once
#include "framework/Ref.h"

class Graphics;
class Picture;

/// The application's icon on the desktop's taskbar or dock: a 128 x 128 picture.
class DockItem {
public:
    DockItem();
    Ref<::Graphics> Graphics();
    /// Sets the picture drawn so far as the application's icon.
    void UpdateNow();
    /// The icon picture as last drawn.
    Ref<::Picture> IconPicture() const { return m_picture; }
    int Updates() const { return m_updates; }

private:
    Ref<::Picture> m_picture;
    int m_updates = 0;
};
