#pragma once
#include <functional>
#include <string>
#include <vector>

#include "framework/RectControl.h"

class QMenu;

/// A button that may carry a pop-up menu of rows (HasMenu non-zero).
class BevelButton : public RectControl {
public:
    BevelButton(Window& owner, std::string name);
    ~BevelButton() override;

    std::string Caption() const { return m_caption; }
    void SetCaption(const std::string& caption);
    void SetHasMenu(int hasMenu);
    int HasMenu() const { return m_hasMenu; }

    void AddRow(const std::string& text);
    std::string List(int row) const;
    int ListCount() const { return static_cast<int>(m_rows.size()); }
    /// The selected row; setting it from code raises no event.
    int MenuValue() const { return m_menuValue; }
    void SetMenuValue(int row) { m_menuValue = row; }

    /// What a user's click does: with a menu, choosing row; without, a plain click. Raises Action.
    void Choose(int row = -1);

    void RaiseOpen() override;

    std::function<void()> OnAction;
    std::function<void()> OnOpen;

private:

    std::string m_caption;
    std::vector<std::string> m_rows;
    int m_hasMenu = 0;
    int m_menuValue = 0;
    QMenu* m_menu = nullptr;
};
