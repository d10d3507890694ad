/*
 * Runs the process's start-up and shut-down phases. initialize registers every class table by
 * name. Main hands Startup to the framework and runs the event loop. finalize releases the shared
 * objects in a fixed order. Startup creates the file types, then the application object holding
 * the shared menu bar, then the main window.
 */
#include "app/Startup.h"

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/MenuBar1.h"
#include "clock/Window1.h"
#include "framework/Dispatch.h"
#include "framework/Runtime.h"
#include "media/Assets.h"

void initialize()
{
    for (const char* name : {"Application", "Window", "WindowList", "MenuItem", "MenuBar", "Timer", "Canvas",
                             "PushButton", "BevelButton", "CheckBox", "GroupBox", "StaticText", "ProgressBar",
                             "RoundRectangle", "MoviePlayer", "Movie", "Picture", "Graphics", "FolderItem",
                             "BinaryStream", "FileType", "MemoryBlock", "Date", "DockItem"})
        RegisterClass(name);
    // The program's own classes are registered after all the framework's. Each timer is named with
    // its window as a prefix.
    for (const char* name : {"Window1", "Window1.Timer1", "Window1.WindowFadeInTimer", "Window1.WindowFadeOutTimer",
                             "Window1.QuitFadeTimer", "Window1.Timer2", "Window1.Timer3", "MenuBar1", "App",
                             "Window2", "Window2.Timer1", "Window2.FadeInTimer"})
        RegisterClass(name);
}

void Main()
{
    try {
        RunFrameworkInitialization(Startup);
        RuntimeRun();
    } catch (const std::exception& failure) {
        UnhandledException(failure, "Main");
    }
}

void Startup()
{
    // The framework's external classes and plug-in entry points are bound when it is linked.
    InitFileTypes();
    NewAppInstance();
    ApplicationAddMenuHandlers();
    MakeDefaultView();
}

void InitFileTypes() { FileTypes::Initialize(); }

void NewAppInstance()
{
    auto app = New<class App>();
    // The shared menu bar is attached before the application object is registered.
    app->SetMenuBar(MenuBar1());
    RegisterAppObject(app);
}

void ApplicationAddMenuHandlers() {}

// Calling the accessor creates and opens the main window; the returned reference is not kept.
void MakeDefaultView() { Window1(); }

void finalize()
{
    ReleaseMovieAssets();
    ReleaseWindowLists();
    FileTypes::pTextExit();
    MenuBar1Exit();
}
