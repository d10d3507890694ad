#include "framework/RuntimeSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstddef>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>

#include "framework/ActionGate.h"
#include "framework/Dispatch.h"
#include "framework/Runtime.h"
#include "framework/Window.h"

namespace {
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr unsigned kDefaultGraceSeconds = 5;

int g_pipe[2] = {-1, -1};
QSocketNotifier* g_notifier = nullptr;
struct sigaction g_previous[std::size(kSignals)] = {};
struct sigaction g_previousAlarm = {};
unsigned g_graceSeconds = kDefaultGraceSeconds;
volatile sig_atomic_t g_pending = 0; ///< the signal the event loop has not taken yet, or 0

void onSignal(int received)
{
    // Only async-signal-safe work here: the event loop turns the byte into a close request. Should the
    // loop not take it in time (the main thread blocks in a call), the alarm ends the process.
    if (g_pending == 0) {
        g_pending = received;
        alarm(g_graceSeconds);
    }
    const char byte = 1;
    [[maybe_unused]] auto written = ::write(g_pipe[1], &byte, 1);
}

// The main thread is not in the event loop and may be half way through anything, so nothing can be
// saved from here: the process ends as the signal would have ended it without a handler.
void onGraceExpired(int)
{
    const int pending = g_pending;
    if (pending == 0)
        return; // taken just now
    static const char line[] = "Horavel: ending without saving; the program did not answer the signal in time.\n";
    [[maybe_unused]] auto written = ::write(STDERR_FILENO, line, sizeof line - 1);
    ::signal(pending, SIG_DFL);
    ::kill(::getpid(), pending);
}

// A signal asks the windows to close as the window manager would, oldest first, hidden ones too; the
// first that refuses (a main window that saves and fades out first) keeps the program running.
void closeWindows()
{
    for (Window* window : OpenWindows())
        if (!window->Close())
            return;
    Quit();
}

void takeRequest()
{
    char byte;
    if (::read(g_pipe[0], &byte, 1) != 1)
        return;
    alarm(0);
    g_pending = 0;
    // Taken when no other action runs, so a modal box open in one does not get it half way.
    RunAfterActions(g_pipe, [] {
        ActionScope action;
        RaiseEvent("Signal", closeWindows);
    });
}
}

void InstallSignalHandlers()
{
    if (g_pipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_pipe) != 0)
        return;
    g_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(g_notifier, &QSocketNotifier::activated, qApp, takeRequest);
    struct sigaction action = {};
    action.sa_handler = onGraceExpired;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, &g_previousAlarm);
    action.sa_handler = onSignal;
    action.sa_flags = SA_RESTART;
    for (int caught : kSignals)
        sigaddset(&action.sa_mask, caught); // handlers do not nest, so the first signal alone arms the alarm
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &action, &g_previous[i]);
}

void RestoreSignalHandlers()
{
    if (g_pipe[0] < 0)
        return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &g_previous[i], nullptr);
    alarm(0);
    g_pending = 0;
    sigaction(SIGALRM, &g_previousAlarm, nullptr);
    WithdrawWaiting(g_pipe);
    delete g_notifier;
    g_notifier = nullptr;
    for (int& end : g_pipe) {
        ::close(end);
        end = -1;
    }
    g_graceSeconds = kDefaultGraceSeconds;
}

void SetSignalGraceForTesting(unsigned seconds) { g_graceSeconds = seconds; }
