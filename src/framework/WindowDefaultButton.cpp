/*
 * Return or Enter pushes the first push button, in creation order, that is marked default, enabled
 * and visible together with every group box enclosing it.
 */
#include "framework/PushButton.h"
#include "framework/Window.h"

namespace {
// A control inside a hidden group box is hidden with it.
bool shown(const RectControl& control)
{
    for (const RectControl* it = &control; it; it = it->ParentControl())
        if (!it->Visible())
            return false;
    return true;
}
}

bool Window::pushDefaultButton()
{
    // Stops at the first match, so later default buttons are pushed only when earlier ones are
    // hidden or disabled.
    for (const auto& control : Controls()) {
        auto* button = dynamic_cast<PushButton*>(control.get());
        if (button && button->Default() && shown(*button) && button->Enabled()) {
            button->Push();
            return true;
        }
    }
    return false;
}
