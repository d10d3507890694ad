/*
 * Opens the application: hides both windows, applies the saved preferences, and fills the main
 * window's quiz rows with 0 to 144.
 */
#include "app/App.h"

#include <numeric>

#include "app/Window2.h"
#include "clock/Window1.h"
#include "framework/Runtime.h"

Ref<class App> App() { return GetAppObject().Cast<class App>(); }

void App::Event_Open()
{
    Window1()->Hide();
    Window2()->Hide();
    ReadPrefs();
    PopulateArray();
}

void App::PopulateArray()
{
    auto& rows = Window1()->numArray;
    rows.assign(145, 0);
    std::iota(rows.begin(), rows.end(), 0);
}
