/*
 * Sets the main window up as it opens: the time-of-day mode with its View and Display marks, the
 * transparency calls, a bottom content border, the size pop-up's row and the lesson tables. The
 * border goes through Carbon functions that are looked up by name at run time. The step is skipped
 * when the first of those functions is not available.
 */
#include <cstdint>

#include "clock/Window1.h"
#include "framework/Bitwise.h"
#include "framework/MemoryBlock.h"
#include "framework/System.h"
#include "framework/Transparency.h"

namespace {
// Where the desktop offers it, the frame gets a 55-pixel content border along its bottom edge,
// behind the bottom bar.
void setBottomContentBorder(Window& window)
{
    if (!System::IsFunctionAvailable("HIWindowSetContentBorderThickness", "Carbon"))
        return;
    // Four four-byte singles at offsets 0, 4, 8 and 12; only the third is non-zero.
    MemoryBlock border(16);
    border.SetSingleValue(0, 0);
    border.SetSingleValue(4, 0);
    border.SetSingleValue(8, 55);
    border.SetSingleValue(12, 0);
    DeclaredFunction<std::int32_t(void*, const void*)> setThickness("HIWindowSetContentBorderThickness", "Carbon");
    setThickness(window.SystemWindowReference(), border.Data());
    DeclaredFunction<std::int32_t(void*, std::uint32_t, std::uint32_t)> changeAttributes("ChangeWindowAttributes",
                                                                                     "Carbon");
    const auto setAttributes = static_cast<std::uint32_t>(Bitwise::ShiftLeft(1, 12) & 0xffffffffu);
    changeAttributes(window.SystemWindowReference(), setAttributes, 0);
}
}

void Window1::Event_Open()
{
    IsClock = true;
    ViewMenu()->Item(0)->SetChecked(true);
    MakeTransparentMBS(*this);
    SetTransparencyMBS(*this, 255);
    setBottomContentBorder(*this);
    BevelButton2->SetMenuValue(2);
    DisplayTimeofDayTOD()->SetChecked(true);
    FillLessonTables();
}
