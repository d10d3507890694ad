/*
 * Wraps a QPushButton: a click or a direct call to Push raises the Action event through OnAction,
 * and nothing happens while the control is disabled.
 */
#include "framework/PushButton.h"

#include <QPushButton>

#include "framework/DesktopKeys.h"
#include "framework/Dispatch.h"

PushButton::PushButton(Window& owner, std::string name) : RectControl(owner, std::move(name), new QPushButton)
{
    // The widget is the connection's context, so the connection ends when RectControl's destructor
    // deletes the widget.
    QObject::connect(static_cast<QPushButton*>(Widget()), &QPushButton::clicked, Widget(), [this] { Push(); });
}

void PushButton::SetCaption(const std::string& caption)
{
    m_caption = caption;
    static_cast<QPushButton*>(Widget())->setText(WithDesktopKeys(caption));
}

void PushButton::SetDefault(bool isDefault)
{
    // Qt acts on its default button only in dialogs; the window handles the key (Window::pushDefaultButton).
    m_default = isDefault;
    static_cast<QPushButton*>(Widget())->setDefault(isDefault);
}

void PushButton::SetCancel(bool) {}

void PushButton::Push()
{
    // Enabled() reads the stored flag rather than asking Qt, so a Push from code is also refused
    // while the control is disabled.
    if (!Enabled())
        return;
    RaiseEvent(EventName("Action"), OnAction);
}
