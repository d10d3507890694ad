#pragma once
#include <functional>
#include <memory>

#include "framework/Control.h"

class QTimer;

/// Mode 0 off, 1 fire once, 2 repeat; Period in milliseconds. Actions run on the event loop, never
/// overlapping: a one-shot that comes due while another action runs or a modal box is open fires once
/// that has ended; a repeating timer runs under a modal box, and skips its turn inside another action.
class Timer : public Control {
public:
    Timer(Window& owner, std::string name);
    ~Timer() override;

    int Mode() const { return m_mode; }
    /// Setting 2 on a timer that already repeats keeps its schedule.
    void SetMode(int mode);
    int Period() const { return m_period; }
    void SetPeriod(int milliseconds);

    /// Runs the Action event now, as a tick would (a one-shot timer turns itself off first).
    void Fire();

    std::function<void()> OnAction;

private:
    void restart();

    std::unique_ptr<QTimer> m_timer;
    int m_mode = 0;
    int m_period = 1000;
};
