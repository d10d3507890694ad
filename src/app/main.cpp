#include "framework/Runtime.h"
#include "framework/Window.h"

namespace {
class EmptyWindow : public Window {
public:
    EmptyWindow() : Window("Window1") {}
    void Layout() override
    {
        SetTitle("Horavel");
        SetWidth(1400);
        SetHeight(800);
        SetVisible(true);
    }
    void Event_Close() override { Quit(); }
};
}

int main()
{
    RuntimeInit();
    RunFrameworkInitialization([] { ImplicitInstance<EmptyWindow>("Window1"); });
    RuntimeRun();
    ReleaseWindowLists();
    return RuntimeExit();
}
