/*
 * Wraps a QGroupBox in a RectControl; the caption becomes its title.
 */
#include "framework/GroupBox.h"

#include <QGroupBox>

GroupBox::GroupBox(Window& owner, std::string name) : RectControl(owner, std::move(name), new QGroupBox) {}

void GroupBox::SetCaption(const std::string& caption)
{
    static_cast<QGroupBox*>(Widget())->setTitle(QString::fromStdString(caption));
}
