/*
 * Wraps a QCheckBox whose value lives in the widget itself; Action is raised only through its
 * clicked signal.
 */
#include "framework/CheckBox.h"

#include <QCheckBox>

#include "framework/Dispatch.h"

CheckBox::CheckBox(Window& owner, std::string name) : RectControl(owner, std::move(name), new QCheckBox)
{
    // clicked() comes from the user only, never from setChecked().
    QObject::connect(static_cast<QCheckBox*>(Widget()), &QCheckBox::clicked, Widget(),
                     [this] { RaiseEvent(EventName("Action"), OnAction); });
}

void CheckBox::SetCaption(const std::string& caption)
{
    m_caption = caption;
    static_cast<QCheckBox*>(Widget())->setText(QString::fromStdString(caption));
}

bool CheckBox::Value() const { return static_cast<QCheckBox*>(Widget())->isChecked(); }

void CheckBox::SetValue(bool value) { static_cast<QCheckBox*>(Widget())->setChecked(value); }

void CheckBox::Click()
{
    if (!Enabled())
        return;
    // click() toggles the box and emits clicked, so Action arrives through the constructor's
    // connection just as for a user's click.
    static_cast<QCheckBox*>(Widget())->click();
}
