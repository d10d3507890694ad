/*
 * Gives Window1 named access to its menu items and routes menu commands to its handlers. Each
 * accessor looks its item up by name in the window's menu bar on every call, with nothing cached,
 * so it always reflects the bar that Layout set. AddMenuHandlers ties item names to the window's
 * Action methods, each of which returns true.
 */
#include "clock/Window1.h"
#include "framework/MenuBar.h"

// Every accessor goes through here, so renaming an item means changing its string in the accessor
// below and in AddMenuHandlers.
Ref<MenuItem> Window1::menuItem(const char* name) { return MenuBar()->Lookup(name); }

// ViewMenu's first three items are the size items in the order 100, 75, 50, matching the viewItem
// column that ResizeWindow ticks.
Ref<MenuItem> Window1::ViewMenu() { return menuItem("ViewMenu"); }
Ref<MenuItem> Window1::ViewInterface() { return menuItem("ViewInterface"); }
Ref<MenuItem> Window1::InterfaceLess() { return menuItem("InterfaceLess"); }
Ref<MenuItem> Window1::InterfaceMore() { return menuItem("InterfaceMore"); }
Ref<MenuItem> Window1::ViewHideDigital() { return menuItem("ViewHideDigital"); }
Ref<MenuItem> Window1::UntitledSeparator() { return menuItem("UntitledSeparator"); }
Ref<MenuItem> Window1::View50pc() { return menuItem("View50pc"); }
Ref<MenuItem> Window1::View75pc() { return menuItem("View75pc"); }
Ref<MenuItem> Window1::View100pc() { return menuItem("View100pc"); }
Ref<MenuItem> Window1::TimeMenu() { return menuItem("TimeMenu"); }
Ref<MenuItem> Window1::TimeSpeakTheTime() { return menuItem("TimeSpeakTheTime"); }
Ref<MenuItem> Window1::TimeNewTime() { return menuItem("TimeNewTime"); }
Ref<MenuItem> Window1::UntitledSeparator0() { return menuItem("UntitledSeparator0"); }
Ref<MenuItem> Window1::TimeAnalogueClock() { return menuItem("TimeAnalogueClock"); }
// Roman and Normal stay mutually exclusive because each action unticks the other.
Ref<MenuItem> Window1::AnalogueClockRoman() { return menuItem("AnalogueClockRoman"); }
Ref<MenuItem> Window1::AnalogueClockNormal() { return menuItem("AnalogueClockNormal"); }
Ref<MenuItem> Window1::TimeClock() { return menuItem("TimeClock"); }
// twelvehr and twentyfourhr are kept opposite to each other and in step with CheckBox2 by both
// their actions and CheckBox2_Action.
Ref<MenuItem> Window1::twentyfourhr() { return menuItem("twentyfourhr"); }
Ref<MenuItem> Window1::twelvehr() { return menuItem("twelvehr"); }
Ref<MenuItem> Window1::TimeDisplay() { return menuItem("TimeDisplay"); }
Ref<MenuItem> Window1::DisplayTellTheTime() { return menuItem("DisplayTellTheTime"); }
Ref<MenuItem> Window1::DisplayTimeofDayTOD() { return menuItem("DisplayTimeofDayTOD"); }
Ref<MenuItem> Window1::EditMenu() { return menuItem("EditMenu"); }
Ref<MenuItem> Window1::EditClear() { return menuItem("EditClear"); }
Ref<MenuItem> Window1::EditPaste() { return menuItem("EditPaste"); }
Ref<MenuItem> Window1::EditCopy() { return menuItem("EditCopy"); }
Ref<MenuItem> Window1::EditCut() { return menuItem("EditCut"); }
Ref<MenuItem> Window1::UntitledMenu0() { return menuItem("UntitledMenu0"); }
Ref<MenuItem> Window1::EditUndo() { return menuItem("EditUndo"); }

void Window1::AddMenuHandlers()
{
    // Only these fourteen items have handlers; the separators, the menu headers and the Edit items
    // get none here.
    AddMenuHandler("ViewHideDigital", [this] { return ViewHideDigital_Action(); });
    AddMenuHandler("View75pc", [this] { return View75pc_Action(); });
    AddMenuHandler("View50pc", [this] { return View50pc_Action(); });
    AddMenuHandler("View100pc", [this] { return View100pc_Action(); });
    AddMenuHandler("twelvehr", [this] { return twelvehr_Action(); });
    AddMenuHandler("twentyfourhr", [this] { return twentyfourhr_Action(); });
    AddMenuHandler("DisplayTellTheTime", [this] { return DisplayTellTheTime_Action(); });
    AddMenuHandler("DisplayTimeofDayTOD", [this] { return DisplayTimeofDayTOD_Action(); });
    AddMenuHandler("TimeNewTime", [this] { return TimeNewTime_Action(); });
    AddMenuHandler("TimeSpeakTheTime", [this] { return TimeSpeakTheTime_Action(); });
    AddMenuHandler("InterfaceMore", [this] { return InterfaceMore_Action(); });
    AddMenuHandler("InterfaceLess", [this] { return InterfaceLess_Action(); });
    AddMenuHandler("AnalogueClockNormal", [this] { return AnalogueClockNormal_Action(); });
    AddMenuHandler("AnalogueClockRoman", [this] { return AnalogueClockRoman_Action(); });
}
