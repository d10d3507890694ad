#pragma once
#include <cstdint>

#include "framework/Controls.h"
#include "framework/Ref.h"
#include "framework/Window.h"

/// The loading splash: fades in, counts to 101 per cent on a timer and hands over to the main window.
class Window2 : public Window {
public:
    Window2();

    std::int32_t count = 0;    ///< the counting tick's number; 102 after the hand-over
    std::int32_t count3 = 0;   ///< the splash's own fade level, 255 (invisible) down to 0
    bool Window2Showing = false; ///< set once the splash has come to the front, never cleared

    // Controls, in creation order.
    Ref<RoundRectangle> RoundRectangle1;
    Ref<ProgressBar> ProgressBar1;
    Ref<StaticText> StaticText1;
    Ref<::Timer> Timer1;
    Ref<::Timer> FadeInTimer;

    void Layout() override;
    void CreateControls() override;
    void CreateControls0();

    /// The 50 ms counting tick; the tick that shows 101 hands over to the main window.
    void Timer1_Action();
    /// The 50 ms fade-in tick: 255, 235, ..., 15, then 0 and off.
    void FadeInTimer_Action();

    void Event_Open() override;
    void Event_Activate() override;
};

/// The one splash window, created (and opened) by the first call.
Ref<class Window2> Window2();
