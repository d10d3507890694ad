/*
 * Tests the runtime around windows and the application object: implicit window instances built
 * once through a fixed series of hooks, the order of the startup routine and the application's
 * Open, and cleanup after a failed build. It also covers Quit asking windows whether to close,
 * reporting of exceptions raised in event handlers, locating the Resources folder, and termination
 * signals that become close requests. Hooks append their names to g_log in call order. The fixture
 * resets the runtime before and after each test, so instances and registrations do not carry over
 * between tests.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QDir>

#include <csignal>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/Application.h"
#include "framework/Dispatch.h"
#include "framework/FolderItem.h"
#include "framework/Runtime.h"
#include "framework/Window.h"

namespace {
std::vector<std::string> g_log;

// Logs each build hook as it is called, so the order the runtime uses can be compared with an
// expected list.
class ProbeWindow : public Window {
public:
    ProbeWindow() : Window("ProbeWindow") {}
    void Init() override { g_log.push_back("Init"); }
    void Layout() override { g_log.push_back("Layout"); }
    void CreateControls() override { g_log.push_back("CreateControls"); }
    void AddMenuHandlers() override { g_log.push_back("AddMenuHandlers"); }
    void Event_Open() override
    {
        // Inside the first request the getter already finds this window.
        g_log.push_back(FindImplicitInstance("ProbeWindow").get() == this ? "Open(found)" : "Open(missing)");
    }
};

class ProbeApp : public Application {
public:
    void Event_Open() override
    {
        g_log.push_back("App.Open");
        // The status given here is what RuntimeExit returns later, as the startup-order test
        // checks.
        Quit(3);
    }
};

class RuntimeTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetRuntimeForTesting();
        g_log.clear();
    }
    void TearDown() override { ResetRuntimeForTesting(); }
};
}

TEST_F(RuntimeTest, WindowGetterCreatesOneInstanceAndRunsOpenInsideTheFirstRequest)
{
    auto first = ImplicitInstance<ProbeWindow>("ProbeWindow");
    // The getter runs the four build hooks in this order and then Open, all within the same call.
    EXPECT_EQ(g_log, (std::vector<std::string>{"Init", "Layout", "CreateControls", "AddMenuHandlers", "Open(found)"}));
    // A second request finds the existing window and runs no hooks, so the log stays at five
    // entries.
    auto second = ImplicitInstance<ProbeWindow>("ProbeWindow");
    EXPECT_EQ(first, second);
    EXPECT_EQ(g_log.size(), 5u);
}

TEST_F(RuntimeTest, ApplicationOpenComesAfterTheStartupRoutineWhenTheLoopStarts)
{
    // The routine runs at once: building the window logs entries 0–4, then the routine logs its
    // own entry. App.Open is logged only when RuntimeRun starts the loop, so it comes last.
    RunFrameworkInitialization([] {
        RegisterAppObject(New<ProbeApp>());
        ImplicitInstance<ProbeWindow>("ProbeWindow");
        g_log.push_back("Startup done");
    });
    // A second initialization does not run its routine: the log ends at exactly seven entries,
    // none of them "Startup again".
    RunFrameworkInitialization([] { g_log.push_back("Startup again"); });
    RuntimeRun();
    ASSERT_EQ(g_log.size(), 7u);
    EXPECT_EQ(g_log[4], "Open(found)");
    EXPECT_EQ(g_log[5], "Startup done");
    EXPECT_EQ(g_log[6], "App.Open");
    EXPECT_EQ(RuntimeExit(), 3) << "the status Quit was given";
}

TEST_F(RuntimeTest, AFailureWhileBuildingLeavesNoWindowAndTheNextRequestBuildsAgain)
{
    // Static because the local class cannot capture it; std::exchange makes only the first build
    // throw.
    static bool fail;
    fail = true;
    struct Fragile : ProbeWindow {
        void CreateControls() override
        {
            ProbeWindow::CreateControls();
            if (std::exchange(fail, false))
                throw NilObjectException();
        }
    };
    // The throw comes from CreateControls after Init and Layout ran, so the runtime must drop a
    // partly built window.
    EXPECT_THROW(ImplicitInstance<Fragile>("ProbeWindow"), NilObjectException);
    EXPECT_TRUE(FindImplicitInstance("ProbeWindow").IsNil());
    EXPECT_TRUE(OpenWindows().empty()) << "the half-built window is gone";

    g_log.clear();
    auto built = ImplicitInstance<Fragile>("ProbeWindow");
    EXPECT_EQ(g_log, (std::vector<std::string>{"Init", "Layout", "CreateControls", "AddMenuHandlers", "Open(found)"}));
    EXPECT_EQ(FindImplicitInstance("ProbeWindow"), Ref<Window>(built));
}

TEST_F(RuntimeTest, AFailingStartupRoutineMakesTheExitStatusNonZero)
{
    EXPECT_THROW(RunFrameworkInitialization([] { throw NilObjectException(); }), NilObjectException);
    EXPECT_NE(RuntimeExit(), 0);
}

TEST_F(RuntimeTest, QuitStopsAtAWindowThatRefusesToClose)
{
    struct Stubborn : Window {
        Stubborn() : Window("Stubborn") {}
        bool refuse = true;
        int closes = 0;
        // Refuses only while the application quits and refuse is set, so the first Quit is blocked
        // and the second closes the window exactly once.
        bool Event_CancelClose(bool appQuitting) override { return appQuitting && refuse; }
        void Event_Close() override { ++closes; }
    };
    Stubborn window;
    Quit();
    EXPECT_FALSE(window.IsClosed());
    window.refuse = false;
    Quit();
    EXPECT_TRUE(window.IsClosed());
    EXPECT_EQ(window.closes, 1);
}

TEST_F(RuntimeTest, FailureInAHandlerIsReportedOnceAndTheNextEventStillRuns)
{
    std::ostringstream report;
    SetUnhandledExceptionStream(&report);
    ResetUnhandledExceptions();
    int ran = 0;
    // Four failures at the same site are each counted but written to the stream only once, which
    // is why the report holds a single newline.
    for (int tick = 0; tick < 4; ++tick)
        RaiseEvent("Probe.Timer1.Action", [] { throw NilObjectException(); });
    // A handler that threw does not stop this later event from running.
    RaiseEvent("Probe.Timer3.Action", [&] { ++ran; });
    SetUnhandledExceptionStream(nullptr);

    EXPECT_EQ(ran, 1);
    EXPECT_EQ(UnhandledExceptionCount("NilObjectException", "Probe.Timer1.Action"), 4);
    const std::string text = report.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find("NilObjectException in Probe.Timer1.Action"), std::string::npos) << text;
}

TEST_F(RuntimeTest, ResourcesFolderIsFoundBesideTheExecutablesFolder)
{
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    // The executable sits in bin, and Resources is looked for beside bin, under the same parent
    // folder.
    QDir().mkpath(QString::fromStdString(root + "/Horavel/bin"));
    SetExecutableFileForTesting(root + "/Horavel/bin/horavel");
    EXPECT_TRUE(GetApplicationBundleResources().IsNil()) << "no Resources folder yet";

    QDir().mkpath(QString::fromStdString(root + "/Horavel/Resources"));
    Ref<FolderItem> resources = GetApplicationBundleResources();
    ASSERT_FALSE(resources.IsNil());
    EXPECT_EQ(resources->NativePath(), root + "/Horavel/Resources");

    // An executable directly under the root has the root as its folder, which has no parent, so
    // the lookup throws instead of returning nil.
    SetExecutableFileForTesting("/horavel");
    EXPECT_THROW(GetApplicationBundleResources(), NilObjectException) << "the root has no parent";
}

namespace {
struct TerminationSignal {
    const char* name;
    int signal;
};

class TerminationSignalTest : public RuntimeTest, public testing::WithParamInterface<TerminationSignal> {};
}

TEST_P(TerminationSignalTest, BecomesACloseRequest)
{
    // Static for the same reason as fail above: SignallingApp, a local class, cannot capture and
    // reads it directly.
    static int raised;
    raised = GetParam().signal;
    struct MainWindow : Window {
        MainWindow() : Window("MainWindow") {}
        int requests = 0;
        bool Event_CancelClose(bool) override { return ++requests == 1; } // refuses the first, like a fade
        void Event_Close() override { Quit(); }
    };
    struct SignallingApp : Application {
        void Event_Open() override { std::raise(raised); }
    };
    Ref<MainWindow> window;
    // The first signal, raised here, is refused by MainWindow once the loop runs; the second,
    // raised from the application's Open, is allowed, and Event_Close then quits with status 0.
    RunFrameworkInitialization([&] {
        window = ImplicitInstance<MainWindow>("MainWindow");
        RegisterAppObject(New<SignallingApp>());
        std::raise(raised); // before the event loop runs: it waits for the loop
    });
    RuntimeRun(); // returns once the second signal's close request is allowed
    EXPECT_EQ(window->requests, 2);
    EXPECT_TRUE(window->IsClosed());
    EXPECT_EQ(RuntimeExit(), 0);
}

// The naming lambda gives each instance its signal's name, so the test names end in Interrupt,
// Terminate and HangUp.
INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalTest,
                         testing::Values(TerminationSignal{"Interrupt", SIGINT}, TerminationSignal{"Terminate", SIGTERM},
                                         TerminationSignal{"HangUp", SIGHUP}),
                         [](const testing::TestParamInfo<TerminationSignal>& info) { return info.param.name; });
