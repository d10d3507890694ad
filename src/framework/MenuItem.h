#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/Ref.h"

class Picture;
class QAction;
class QKeySequence;
class QMenu;

/// An item of a menu tree. "-" as text makes a separator; "&" marks the mnemonic letter.
class MenuItem : public std::enable_shared_from_this<MenuItem> {
public:
    MenuItem();
    virtual ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const std::string& Name() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    const std::string& Text() const { return m_text; }
    void SetText(const std::string& text);
    /// As written ("Cmd+N"); on Linux Cmd is the Ctrl key. Empty means none.
    const std::string& KeyboardShortcut() const { return m_shortcut; }
    void SetKeyboardShortcut(const std::string& shortcut);
    /// The shortcut as keys on this desktop; empty when there is none.
    QKeySequence Keys() const;
    Ref<Picture> Icon() const { return m_icon; }
    void SetIcon(Ref<Picture> icon);
    bool Checked() const { return m_checked; }
    void SetChecked(bool checked);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool AutoEnable() const { return m_autoEnable; }
    void SetAutoEnable(bool autoEnable) { m_autoEnable = autoEnable; }

    /// Adds the item after this item's children; it then belongs to this item.
    void Append(const Ref<MenuItem>& item);
    int Count() const { return static_cast<int>(m_children.size()); }
    /// The child at that position, or nothing.
    Ref<MenuItem> Item(int index) const;
    /// The direct child of that name, or nothing.
    Ref<MenuItem> Child(const std::string& name) const;
    /// The item of that name anywhere below this one, or nothing.
    Ref<MenuItem> Lookup(const std::string& name) const;
    MenuItem* ParentItem() const { return m_parent; }

    /// The Qt side of the item: the action shown in its parent's menu, which opens the item's own
    /// menu once it has children.
    QAction* Action() const { return m_action.get(); }
    QMenu* SubMenu() const { return m_menu.get(); }

private:
    void updateAction();

    std::string m_name, m_text, m_shortcut;
    Ref<Picture> m_icon;
    bool m_checked = false, m_enabled = true, m_autoEnable = false;
    std::vector<Ref<MenuItem>> m_children;
    MenuItem* m_parent = nullptr;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QAction> m_action;
};
