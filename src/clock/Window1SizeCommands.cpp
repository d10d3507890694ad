#include "clock/SizeRows.h"
#include "clock/Window1.h"
#include "framework/Convert.h"

// A size command only records the size and starts the fade chain; the end of the fade-out lays the
// window out and marks the size in the View menu.

namespace {
void showChosenSize(BevelButton& popUp) { popUp.SetCaption("Size: " + popUp.List(popUp.MenuValue())); }

bool viewSize(class Window1& window, int row)
{
    window.FadeOut();
    window.percent = kSizeRows[static_cast<std::size_t>(row)];
    // Setting the row from code raises no Action, so no second fade starts.
    window.BevelButton2->SetMenuValue(row);
    showChosenSize(*window.BevelButton2);
    return true;
}
}

void Window1::BevelButton2_Open()
{
    for (std::int32_t size : kSizeRows)
        BevelButton2->AddRow(Str(size) + "%");
}

void Window1::BevelButton2_Action()
{
    const auto size = PercentOfSizeRow(BevelButton2->MenuValue());
    if (!size)
        return;
    percent = *size;
    FadeOut();
    showChosenSize(*BevelButton2);
}

bool Window1::View50pc_Action() { return viewSize(*this, 0); }
bool Window1::View75pc_Action() { return viewSize(*this, 1); }
bool Window1::View100pc_Action() { return viewSize(*this, 2); }
