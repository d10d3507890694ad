#pragma once
#include "framework/MenuBar.h"
#include "framework/Ref.h"

/// The program's one menu bar: Edit, Time and View. The application object and the main window
/// share it; items are found by name.
class MenuBar1 : public MenuBar {
public:
    /// Builds the three menus.
    virtual void Constructor();
    virtual void Untitled1(); ///< the Edit menu
    virtual void Untitled2(); ///< the Time menu
    virtual void Untitled4(); ///< the View menu
};

/// The shared menu bar, built by the first call.
Ref<class MenuBar1> MenuBar1();
/// Drops the shared instance (the last step of the release at exit).
void MenuBar1Exit();
