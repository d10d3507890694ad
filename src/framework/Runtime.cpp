#include "framework/Runtime.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <utility>

#include "framework/Application.h"
#include "framework/Dispatch.h"
#include "framework/ExecutablePath.h"
#include "framework/FolderItem.h"
#include "framework/RuntimeDisplay.h"
#include "framework/RuntimeInternal.h"
#include "framework/RuntimeSignals.h"
#include "framework/SoundOutput.h"
#include "framework/Window.h"

namespace {
struct RuntimeState {
    Ref<Application> app;
    std::vector<std::string> classes;
    std::vector<std::pair<std::string, Ref<Window>>> implicitInstances;
    std::vector<std::pair<std::string, Ref<Window>>> beingBuilt;
    std::vector<Window*> windows;
    Window* active = nullptr;
    bool startupRan = false;
    bool quitting = false;
    bool finished = false;
    bool looping = false; ///< the event loop runs
    int exitStatus = 0;
    std::string executableOverride;
};

// Never destroyed: the process may end from inside the event loop (Xlib's exit when the display goes),
// and a window destroyed after the lists would unregister itself from freed memory.
RuntimeState& state()
{
    static auto* s = new RuntimeState;
    return *s;
}

// The windows the release at exit dropped from the lists. They stay until the process ends (their
// movies and arrays with them) rather than being destroyed under a running Qt; never destroyed itself.
std::vector<Ref<Window>>& releasedWindows()
{
    static auto* windows = new std::vector<Ref<Window>>;
    return *windows;
}

}

void RuntimeInit()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "horavel";
    static char* argv[] = {name, nullptr};
    CreateApplicationOrExit(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Horavel"));
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

int RuntimeExit()
{
    // While the process can still wait for it: the sound thread must not be in the server connection
    // when exit() tears the libraries down.
    CloseSoundOutput();
    return state().exitStatus;
}

void RunFrameworkInitialization(const std::function<void()>& startup)
{
    if (state().startupRan)
        return;
    state().startupRan = true;
    InstallSignalHandlers();
    try {
        startup();
    } catch (...) {
        state().exitStatus = 1; // the failure goes on to the caller, which reports it
        throw;
    }
}

void RuntimeRun()
{
    InstallSignalHandlers();
    if (state().app)
        RaiseEvent("App.Open", [] { state().app->Event_Open(); });
    if (state().finished)
        return;
    state().looping = true;
    QCoreApplication::exec();
    state().looping = false;
}

void Quit(int status)
{
    RuntimeState& s = state();
    if (s.quitting)
        return; // a window's Close event that quits again while quitting
    s.quitting = true;
    bool allClosed = true;
    for (Window* window : OpenWindows()) {
        if (!window->handleCloseRequest(true)) {
            allClosed = false;
            break;
        }
    }
    s.quitting = false;
    if (allClosed) {
        s.finished = true;
        s.exitStatus = status;
        // Only a running loop is told: without one Qt would end every later modal box's loop at once.
        if (s.looping)
            QCoreApplication::exit(status);
    }
}

void DoEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void RegisterAppObject(Ref<Application> app) { state().app = std::move(app); }
Ref<Application> GetAppObject() { return state().app; }

void RegisterClass(const std::string& className) { state().classes.push_back(className); }
const std::vector<std::string>& RegisteredClasses() { return state().classes; }

Ref<Window> FindImplicitInstance(const std::string& className)
{
    for (const auto* list : {&state().implicitInstances, &state().beingBuilt})
        for (const auto& [name, window] : *list)
            if (name == className)
                return window;
    return nullptr;
}

void BuildImplicitInstance(const std::string& className, const Ref<Window>& window)
{
    // Requests from inside the building (its own Open event asking for it) get this window, yet it is
    // kept only once built: a failure while building leaves nothing, and the next request builds anew.
    auto& building = state().beingBuilt;
    building.emplace_back(className, window);
    auto forget = [&] {
        building.erase(std::find_if(building.begin(), building.end(),
                                    [&](const auto& entry) { return entry.second == window; }));
    };
    try {
        window->Construct();
    } catch (...) {
        forget();
        throw;
    }
    forget();
    state().implicitInstances.emplace_back(className, window);
}

void RegisterWindow(Window* window) { state().windows.push_back(window); }

void UnregisterWindow(Window* window)
{
    auto& windows = state().windows;
    windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
    if (state().active == window)
        state().active = nullptr;
}

void SetActiveWindow(Window* window) { state().active = window; }
Window* ActiveWindow() { return state().active; }

std::vector<Window*> OpenWindows()
{
    std::vector<Window*> open;
    for (Window* window : state().windows)
        if (!window->IsClosed())
            open.push_back(window);
    return open;
}

void ReleaseWindowLists()
{
    for (auto& entry : state().implicitInstances)
        releasedWindows().push_back(std::move(entry.second));
    state().implicitInstances.clear();
    state().classes.clear();
}

Ref<FolderItem> ExecutableFile()
{
    const std::string& path = state().executableOverride;
    if (!path.empty())
        return New<FolderItem>(path);
    std::string own = ExecutablePath();
    if (own.empty())
        return nullptr;
    return New<FolderItem>(std::move(own));
}

void SetExecutableFileForTesting(const std::string& path) { state().executableOverride = path; }

Ref<FolderItem> GetApplicationBundleResources()
{
    Ref<FolderItem> executable = ExecutableFile();
    Ref<FolderItem> contents = executable->Parent()->Parent();
    Ref<FolderItem> resources = contents->Child("Resources");
    // A Resources folder that is not there counts as none, so every accessor simply returns nothing.
    if (!resources || !resources->Directory())
        return nullptr;
    return resources;
}

void ResetRuntimeForTesting()
{
    RuntimeState& s = state();
    s.implicitInstances.clear(); // destroys the test's windows
    s.beingBuilt.clear();
    releasedWindows().clear();
    RestoreSignalHandlers();
    s.app.Reset();
    s.classes.clear();
    s.active = nullptr;
    s.startupRan = s.quitting = s.finished = s.looping = false;
    s.exitStatus = 0;
    s.executableOverride.clear();
    DoEvents();
}
