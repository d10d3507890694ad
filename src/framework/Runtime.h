#pragma once
#include <functional>
#include <string>
#include <vector>

#include "framework/Ref.h"

class Application;
class FolderItem;
class Window;

/// Starts the runtime (the Qt application); safe to call more than once. Where no display can be opened
/// it says so in one line on standard error and ends the process with status 1.
void RuntimeInit();
/// Ends the runtime (the sound output closes in order); returns the process exit status.
int RuntimeExit();
/// Keeps the start-up routine and runs it once, before any application event. A failure in it makes
/// the exit status non-zero and goes on to the caller.
void RunFrameworkInitialization(const std::function<void()>& startup);
/// Raises the application's Open event, then runs the event loop until Quit. From the start-up routine
/// on, SIGINT, SIGTERM and SIGHUP ask the windows to close as Quit does; a signal the event loop has not
/// taken within a grace time (the main thread blocks) ends the process unsaved, as the signal would.
void RuntimeRun();
/// Asks every open window to close, each through its CancelClose event; when all have closed the
/// loop ends and the process exits with `status`. A refused close leaves the program running.
void Quit(int status = 0);
/// Runs what is waiting on the event loop (repaints, queued events) and returns.
void DoEvents();

void RegisterAppObject(Ref<Application> app);
Ref<Application> GetAppObject();

/// The class registry, filled at initialisation.
void RegisterClass(const std::string& className);
const std::vector<std::string>& RegisteredClasses();

/// The implicit instance of a window class (also while it is being built), or nothing.
Ref<Window> FindImplicitInstance(const std::string& className);
/// Constructs the window and then keeps it as the class's implicit instance; a failure keeps nothing.
void BuildImplicitInstance(const std::string& className, const Ref<Window>& window);
/// The implicit instance of the class, created (and constructed, Open event included) when there is none.
template <class W>
Ref<W> ImplicitInstance(const std::string& className)
{
    if (auto existing = FindImplicitInstance(className))
        return existing.template Cast<W>();
    auto window = New<W>();
    BuildImplicitInstance(className, window);
    return window;
}
/// Every window that has been created and not closed, in creation order.
std::vector<Window*> OpenWindows();
/// The window the user works in now (the last one activated), or nullptr.
Window* ActiveWindow();
/// Drops the framework's window lists and class registry (the release at exit).
void ReleaseWindowLists();

/// The running executable (tests may point it elsewhere); nothing when it cannot be found.
Ref<FolderItem> ExecutableFile();
void SetExecutableFileForTesting(const std::string& path);
/// The Resources folder beside the executable's folder (executable's parent's parent); nothing when
/// that folder does not exist. Throws NilObjectException when the executable or a parent is missing.
Ref<FolderItem> GetApplicationBundleResources();

/// Forgets the application object, windows (released ones too), registry and pending events, and puts
/// back the signal handlers the runtime found (between tests).
void ResetRuntimeForTesting();
/// The grace time for a signal, in seconds (5 until the next ResetRuntimeForTesting).
void SetSignalGraceForTesting(unsigned seconds);
