// A program on the framework that ends in the ways a test cannot show inside its own process.
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/Runtime.h"
#include "framework/Window.h"

namespace {
// Says on standard error when it is destroyed: at exit nothing may tear a window down.
class LoudWindow : public Window {
public:
    LoudWindow() : Window("LoudWindow") {}
    ~LoudWindow() override { std::fputs("window destroyed\n", stderr); }
};

// The display goes: Xlib ends the process with exit(1) from inside the event loop.
int exitInsideTheLoop()
{
    RunFrameworkInitialization([] { ImplicitInstance<LoudWindow>("LoudWindow"); });
    QTimer::singleShot(0, [] { std::exit(1); });
    RuntimeRun();
    return 0;
}
}

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    RuntimeInit();
    if (std::strcmp(argv[1], "exit-inside-loop") == 0)
        return exitInsideTheLoop();
    return 2;
}
