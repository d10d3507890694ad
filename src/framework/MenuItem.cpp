#include "framework/MenuItem.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QPixmap>

#include "framework/DesktopKeys.h"
#include "framework/PaintTarget.h"
#include "framework/Picture.h"

MenuItem::MenuItem() : m_action(std::make_unique<QAction>())
{
    // Qt flips a checkable action when it is chosen; the check mark is the program's to set.
    QObject::connect(m_action.get(), &QAction::toggled, m_action.get(), [this](bool checked) {
        if (checked != m_checked)
            m_action->setChecked(m_checked);
    });
}

MenuItem::~MenuItem() = default;

void MenuItem::SetText(const std::string& text)
{
    m_text = text;
    updateAction();
}

void MenuItem::SetKeyboardShortcut(const std::string& shortcut)
{
    m_shortcut = shortcut;
    updateAction();
}

QKeySequence MenuItem::Keys() const
{
    return QKeySequence(WithDesktopKeys(m_shortcut));
}

void MenuItem::SetIcon(Ref<Picture> icon)
{
    m_icon = std::move(icon);
    updateAction();
}

void MenuItem::SetChecked(bool checked)
{
    m_checked = checked;
    updateAction();
}

void MenuItem::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    updateAction();
}

void MenuItem::updateAction()
{
    QAction* action = m_action.get();
    const bool separator = m_text == "-";
    action->setSeparator(separator);
    // A separator with a text would be drawn as a titled section; ours is a plain line.
    QString text = separator ? QString() : QString::fromStdString(m_text);
    if (!m_shortcut.empty() && !separator) {
        // The window dispatches shortcuts itself (after refreshing enabled states); the menu only shows them.
        text += QLatin1Char('\t') + Keys().toString(QKeySequence::NativeText);
    }
    action->setText(text);
    action->setIcon(m_icon ? QIcon(QPixmap::fromImage(m_icon->Target().image())) : QIcon());
    action->setCheckable(m_checked);
    action->setChecked(m_checked);
    action->setEnabled(m_enabled);
}

void MenuItem::Append(const Ref<MenuItem>& item)
{
    if (!m_menu) {
        // The first child gives the item a submenu; the item's own action, already in its parent's
        // menu, opens it.
        m_menu = std::make_unique<QMenu>();
        m_action->setMenu(m_menu.get());
    }
    item->m_parent = this;
    m_children.push_back(item);
    m_menu->addAction(item->Action());
}

Ref<MenuItem> MenuItem::Item(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return m_children[static_cast<size_t>(index)];
}

Ref<MenuItem> MenuItem::Child(const std::string& name) const
{
    for (const auto& child : m_children)
        if (child->Name() == name)
            return child;
    return nullptr;
}

Ref<MenuItem> MenuItem::Lookup(const std::string& name) const
{
    for (const auto& child : m_children) {
        if (child->Name() == name)
            return child;
        if (Ref<MenuItem> found = child->Lookup(name))
            return found;
    }
    return nullptr;
}
