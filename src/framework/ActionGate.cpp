#include "framework/ActionGate.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <utility>
#include <vector>

namespace {
int g_running = 0;
// How many of the running actions wait for the innermost open modal box, the box included.
int g_waitingForBox = 0;
std::vector<std::pair<const void*, std::function<void()>>> g_waiting;
bool g_posted = false;

void runWaiting()
{
    g_posted = false;
    // One at a time, taken from the list only when it starts: an earlier one may withdraw a later one.
    while (g_running == 0 && !g_waiting.empty()) {
        std::function<void()> work = std::move(g_waiting.front().second);
        g_waiting.erase(g_waiting.begin());
        work();
    }
}

void postWaiting()
{
    if (g_posted || g_waiting.empty() || !QCoreApplication::instance())
        return;
    g_posted = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), runWaiting, Qt::QueuedConnection);
}
}

ActionScope::ActionScope() { ++g_running; }

ActionScope::~ActionScope()
{
    if (--g_running == 0)
        postWaiting();
}

ModalScope::ModalScope() : m_outerWaiting(g_waitingForBox) { g_waitingForBox = g_running; }

ModalScope::~ModalScope() { g_waitingForBox = m_outerWaiting; }

bool ActionRunning() { return g_running > 0; }

bool ActionBusy() { return g_running > g_waitingForBox; }

void RunAfterActions(const void* owner, std::function<void()> work)
{
    g_waiting.emplace_back(owner, std::move(work));
    if (g_running == 0)
        postWaiting();
}

void WithdrawWaiting(const void* owner)
{
    g_waiting.erase(std::remove_if(g_waiting.begin(), g_waiting.end(),
                                   [owner](const auto& entry) { return entry.first == owner; }),
                    g_waiting.end());
}
