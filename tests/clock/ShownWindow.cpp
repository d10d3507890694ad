/*
 * Puts the main window into its state after start-up, then lets tests run the fade-out and fade-in
 * timers to their end and read the three size marks.
 */
#include "ShownWindow.h"

void ShownWindow::SetUp()
{
    ProgramFixture::SetUp();
    CreateApp();
    window = Window1();
    window->percent = 100;
    window->displayDigital = true;
    window->ResizeWindow(100, true);
    window->ChangeInterface(false);
    window->doneStartingUp = true;
    window->count3 = -5;
}

std::vector<int> ShownWindow::RunFadeChain()
{
    std::vector<int> widths;
    // The cap of 100 ticks ends the loop if the timer never returns to mode 0. Widths are kept
    // only from the fade-out, the timer that resizes.
    for (int tick = 0; tick < 100 && window->WindowFadeOutTimer->Mode() != 0; ++tick) {
        window->WindowFadeOutTimer->Fire();
        widths.push_back(window->Width());
    }
    for (int tick = 0; tick < 100 && window->WindowFadeInTimer->Mode() != 0; ++tick)
        window->WindowFadeInTimer->Fire();
    return widths;
}

std::vector<bool> ShownWindow::SizeMarks() const
{
    return {window->View100pc()->Checked(), window->View75pc()->Checked(), window->View50pc()->Checked()};
}
