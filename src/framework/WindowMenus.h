#pragma once
#include <QPointer>

#include <vector>

class MenuItem;
class QMainWindow;
class QMenuBar;
class QShortcut;
class Window;

/// What a window shows of its menu tree: the menu bar above its content, whose menus are the tree's
/// own, and a shortcut for each item that has one. Enabled states are brought up to date before a
/// menu opens and before a shortcut acts; a choice goes to the window only while it is the active one.
class WindowMenus {
public:
    WindowMenus(Window& window, QMainWindow& frame, const MenuItem& bar);
    ~WindowMenus();
    WindowMenus(const WindowMenus&) = delete;
    WindowMenus& operator=(const WindowMenus&) = delete;

private:
    void bind(const MenuItem& parent);
    void addShortcut(const MenuItem& item);

    Window& m_window;
    QMainWindow& m_frame;
    QPointer<QMenuBar> m_bar;
    std::vector<QPointer<QShortcut>> m_shortcuts;
};
