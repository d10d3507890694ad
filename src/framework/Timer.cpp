#include "framework/Timer.h"

#include <QTimer>

#include "framework/Dispatch.h"

namespace {
// A modal box inside one action runs a nested loop; no other tick may start meanwhile.
int g_actionsRunning = 0;
}

Timer::Timer(Window& owner, std::string name) : Control(owner, std::move(name)), m_timer(std::make_unique<QTimer>())
{
    m_timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] {
        if (g_actionsRunning == 0)
            Fire();
    });
}

Timer::~Timer() = default;

void Timer::SetMode(int mode)
{
    if (mode == 2 && m_mode == 2 && m_timer->isActive())
        return; // keeps its schedule
    m_mode = mode;
    restart();
}

void Timer::SetPeriod(int milliseconds)
{
    m_period = std::max(0, milliseconds);
    if (m_timer->isActive())
        restart();
}

void Timer::restart()
{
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
    }
    ++g_actionsRunning;
    RaiseEvent(EventName("Action"), OnAction);
    --g_actionsRunning;
}
