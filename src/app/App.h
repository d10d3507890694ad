#pragma once
#include "framework/Application.h"
#include "framework/Ref.h"

/// The program's application object: the visible start and the preferences file.
class App : public Application {
public:
    /// Hides the main window, creates the splash hidden, applies the preferences, fills the quiz rows.
    void Event_Open() override;
    /// Writes the main window's five saved settings to "HoravelPrefs".
    void SavePrefs();
    /// Reads the settings, or takes the defaults, and applies them to the main window and the splash.
    void ReadPrefs();
    /// Refills the main window's list of quiz rows with 0 to 144.
    void PopulateArray();
};

/// The registered application object.
Ref<class App> App();
