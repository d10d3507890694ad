#pragma once
#include <map>
#include <string>
#include <vector>

#include "clock/Window1.h"
#include "framework/Graphics.h"
#include "support/ProgramFixture.h"

/// The main window with an application object, a clock fixed at a time the test sets, and every
/// drawing call recorded.
class ClockTest : public ProgramFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Builds the window and names the media pictures in the recorded lines; tests that change the
    /// Resources folder do so first.
    void OpenWindow();
    void SetTime(int hour, int minute, int second);
    /// Sizes the window, cvs and Canvas1 as the layout with the digital display does (50, 75 or 100).
    void UseSize(int percent);
    void Tick();

    /// The calls drawn into a Graphics, each as one line ("FillOval 358 358 32 32 #000000").
    std::vector<std::string> DrawnInto(const Graphics* graphics) const;
    /// The Graphics of the picture copied into the target (the tick's buffer for a canvas).
    const Graphics* CopiedInto(const Graphics* target) const;
    /// Every call, in order, as (target, line).
    struct Recorded {
        const Graphics* target;
        std::string line;
        const Graphics* pictureGraphics;
    };
    std::vector<Recorded> recorded;

    Ref<class Window1> window;

private:
    std::map<const Picture*, std::string> m_pictureNames;
};

/// The Graphics of the dock tile of the application.
const Graphics* DockGraphics();
