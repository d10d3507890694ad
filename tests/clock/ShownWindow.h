#pragma once
#include <vector>

#include "clock/Window1.h"
#include "support/ProgramFixture.h"

/// The main window as it stands after start-up: 100 % with the digital display, the more complex
/// interface, opaque and idle after a fade-in.
class ShownWindow : public ProgramFixture {
protected:
    void SetUp() override;

    /// Fires the fade-out timer until it has resized and handed over, then the fade-in timer until
    /// the window is opaque. Returns the window's width after each fade-out tick.
    std::vector<int> RunFadeChain();
    /// Checked marks of "100%", "75%" and "50%".
    std::vector<bool> SizeMarks() const;

    Ref<class Window1> window;
};
