/*
 * Drives a control's Action event from a precise QTimer without overlapping actions. In repeat
 * mode a tick fires only when no action is busy. Otherwise a tick that comes during an action is
 * queued to run after it. restart and Fire withdraw any queued fire, so a stopped or reset timer
 * does not fire late.
 */
#include "framework/Timer.h"

#include <QTimer>

#include "framework/ActionGate.h"
#include "framework/Dispatch.h"

Timer::Timer(Window& owner, std::string name) : Control(owner, std::move(name)), m_timer(std::make_unique<QTimer>())
{
    m_timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] {
        if (m_mode == 2) {
            // Runs under a modal box (the clock never pauses), but skips its turn inside another action.
            if (!ActionBusy())
                Fire();
        } else if (!ActionRunning()) {
            Fire();
        } else {
            RunAfterActions(this, [this] { Fire(); });
        }
    });
}

Timer::~Timer() { WithdrawWaiting(this); }

void Timer::SetMode(int mode)
{
    if (mode == 2 && m_mode == 2 && m_timer->isActive())
        return; // keeps its schedule
    m_mode = mode;
    restart();
}

void Timer::SetPeriod(int milliseconds)
{
    // A negative period becomes 0; a stopped timer just keeps the value for its next start.
    m_period = std::max(0, milliseconds);
    if (m_timer->isActive())
        restart();
}

void Timer::restart()
{
    WithdrawWaiting(this);
    m_timer->stop();
    if (m_mode == 0)
        return;
    m_timer->setSingleShot(m_mode == 1);
    m_timer->start(m_period);
}

void Timer::Fire()
{
    if (m_mode == 1) {
        m_mode = 0;
        m_timer->stop();
        WithdrawWaiting(this);
    }
    ActionScope action;
    RaiseEvent(EventName("Action"), OnAction);
}
