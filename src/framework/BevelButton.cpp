/*
 * Wraps a QPushButton that either raises Action on a plain click or, once SetHasMenu gets a
 * non-zero value, also shows a QMenu whose actions mirror m_rows. Both paths end in Choose, which
 * checks the row against the row list and stores it as MenuValue before raising Action.
 */
#include "framework/BevelButton.h"

#include <QMenu>
#include <QPushButton>

#include "framework/Dispatch.h"

BevelButton::BevelButton(Window& owner, std::string name) : RectControl(owner, std::move(name), new QPushButton)
{
    Widget()->setFocusPolicy(Qt::NoFocus);
    // Once a menu is attached, the row comes from the menu's triggered signal instead, so this
    // lambda ignores the click.
    QObject::connect(static_cast<QPushButton*>(Widget()), &QPushButton::clicked, Widget(), [this] {
        if (!m_menu)
            Choose();
    });
}

BevelButton::~BevelButton() = default;

void BevelButton::SetCaption(const std::string& caption)
{
    m_caption = caption;
    static_cast<QPushButton*>(Widget())->setText(QString::fromStdString(caption));
}

void BevelButton::SetHasMenu(int hasMenu)
{
    m_hasMenu = hasMenu;
    if (hasMenu == 0 || m_menu)
        return;
    m_menu = new QMenu(Widget()); // the button owns it
    static_cast<QPushButton*>(Widget())->setMenu(m_menu);
    // Rows added before the menu existed are copied in, in order, so an action's index in the menu
    // equals its index in m_rows.
    for (const auto& row : m_rows)
        m_menu->addAction(QString::fromStdString(row));
    QObject::connect(m_menu, &QMenu::triggered, Widget(), [this](QAction* action) {
        Choose(static_cast<int>(m_menu->actions().indexOf(action)));
    });
}

void BevelButton::AddRow(const std::string& text)
{
    m_rows.push_back(text);
    if (m_menu)
        m_menu->addAction(QString::fromStdString(text));
}

std::string BevelButton::List(int row) const
{
    if (row < 0 || row >= ListCount())
        return {};
    return m_rows[static_cast<size_t>(row)];
}

void BevelButton::Choose(int row)
{
    if (!Enabled())
        return;
    if (m_hasMenu != 0) {
        // With two rows, Choose(1) sets MenuValue to 1, while Choose(2) or the default -1 returns
        // without raising anything.
        if (row < 0 || row >= ListCount())
            return;
        m_menuValue = row;
    }
    RaiseEvent(EventName("Action"), OnAction);
}

void BevelButton::RaiseOpen() { RaiseEvent(EventName("Open"), OnOpen); }
