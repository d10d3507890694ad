#pragma once
#include <functional>
#include <string>

#include "framework/RectControl.h"

/// A check box; its Action event comes from the user's click only.
class CheckBox : public RectControl {
public:
    CheckBox(Window& owner, std::string name);

    std::string Caption() const { return m_caption; }
    void SetCaption(const std::string& caption);
    bool Value() const;
    /// Raises no event.
    void SetValue(bool value);
    /// What a user's click does: toggles the value and raises Action (nothing while disabled).
    void Click();

    std::function<void()> OnAction;

private:
    std::string m_caption;
};
