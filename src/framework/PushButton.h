#pragma once
#include <functional>
#include <string>

#include "framework/RectControl.h"

class PushButton : public RectControl {
public:
    PushButton(Window& owner, std::string name);

    /// As written; a key named in it ("Cmd-N") is shown with this desktop's name for it.
    std::string Caption() const { return m_caption; }
    void SetCaption(const std::string& caption);
    /// A default button is pushed by Return or Enter in its window (see Window).
    bool Default() const { return m_default; }
    void SetDefault(bool isDefault);
    void SetCancel(bool isCancel);

    /// Runs the Action event at once, also while the button is hidden; does nothing while it is disabled.
    void Push();

    std::function<void()> OnAction;

private:
    std::string m_caption;
    bool m_default = false;
};
