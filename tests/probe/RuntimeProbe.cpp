// A program on the framework that ends in the ways a test cannot show inside its own process.
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "framework/Runtime.h"
#include "framework/Window.h"

namespace {
// Says on standard error when it is destroyed: at exit nothing may tear a window down.
class LoudWindow : public Window {
public:
    LoudWindow() : Window("LoudWindow") {}
    ~LoudWindow() override { std::fputs("window destroyed\n", stderr); }
};

// Refuses every close request, as a main window under a question would.
class StubbornWindow : public Window {
public:
    StubbornWindow() : Window("StubbornWindow") {}
    bool Event_CancelClose(bool) override { return true; }
};

// The display goes: Xlib ends the process with exit(1) from inside the event loop.
int exitInsideTheLoop()
{
    RunFrameworkInitialization([] { ImplicitInstance<LoudWindow>("LoudWindow"); });
    QTimer::singleShot(0, [] { std::exit(1); });
    RuntimeRun();
    return 0;
}

// A termination signal comes while the main thread blocks in a call that never returns.
int blockAfterSignal(int signal)
{
    SetSignalGraceForTesting(1);
    RunFrameworkInitialization([signal] {
        ImplicitInstance<StubbornWindow>("StubbornWindow");
        std::raise(signal);
        for (;;)
            pause();
    });
    return 0;
}

// The loop takes the signal's request, which a window holds back: the program goes on running.
int holdSignal(int signal)
{
    SetSignalGraceForTesting(1);
    RunFrameworkInitialization([signal] {
        ImplicitInstance<StubbornWindow>("StubbornWindow");
        std::raise(signal);
    });
    QTimer::singleShot(2500, [] { std::exit(7); });
    RuntimeRun();
    return 0;
}
}

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    RuntimeInit();
    const int signal = std::atoi(argv[2]);
    if (std::strcmp(argv[1], "exit-inside-loop") == 0)
        return exitInsideTheLoop();
    if (std::strcmp(argv[1], "block-after-signal") == 0)
        return blockAfterSignal(signal);
    if (std::strcmp(argv[1], "hold-signal") == 0)
        return holdSignal(signal);
    return 2;
}
