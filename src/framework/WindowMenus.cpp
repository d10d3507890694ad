/*
 * Builds a window's menu bar from the shared MenuItem tree and connects it to the window. The
 * constructor puts each top-level item's own action on a new QMenuBar and gives the bar to the
 * frame. It then walks the tree with bind: each submenu's opening calls Window::UpdateMenuItems,
 * each leaf action calls ChooseMenuItem, and each item with keys gets a QShortcut on the frame.
 * Hovering over the bar also refreshes the enabled states. The destructor deletes the shortcuts
 * first and then the bar.
 */
#include "framework/WindowMenus.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "framework/MenuItem.h"
#include "framework/Runtime.h"
#include "framework/Window.h"

WindowMenus::WindowMenus(Window& window, QMainWindow& frame, const MenuItem& bar)
    : m_window(window), m_frame(frame), m_bar(new QMenuBar)
{
    for (int i = 0; i < bar.Count(); ++i)
        m_bar->addAction(bar.Item(i)->Action());
    frame.setMenuBar(m_bar);
    QObject::connect(m_bar, &QMenuBar::hovered, m_bar, [this] { m_window.UpdateMenuItems(); });
    bind(bar);
}

WindowMenus::~WindowMenus()
{
    for (const auto& shortcut : m_shortcuts)
        delete shortcut;
    delete m_bar;
}

void WindowMenus::bind(const MenuItem& parent)
{
    for (int i = 0; i < parent.Count(); ++i) {
        const MenuItem& item = *parent.Item(i);
        if (QMenu* menu = item.SubMenu()) {
            // These connections use m_bar as their context, so they end when this window's bar is
            // deleted, while the tree's menus and actions remain.
            QObject::connect(menu, &QMenu::aboutToShow, m_bar, [this] { m_window.UpdateMenuItems(); });
            bind(item);
        } else {
            // Every window that shows a shared bar holds the same actions; only the active one answers.
            QObject::connect(item.Action(), &QAction::triggered, m_bar, [this, name = item.Name()] {
                if (ActiveWindow() == &m_window)
                    m_window.ChooseMenuItem(name);
            });
        }
        addShortcut(item);
    }
}

void WindowMenus::addShortcut(const MenuItem& item)
{
    if (item.KeyboardShortcut().empty())
        return;
    // The menus only show the keys: the window dispatches them itself, after refreshing enabled states.
    auto* shortcut = new QShortcut(item.Keys(), &m_frame);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &m_frame,
                     [this, name = item.Name()] { m_window.ChooseMenuItem(name); });
    m_shortcuts.emplace_back(shortcut);
}
