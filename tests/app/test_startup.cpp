/*
 * Tests the start-up routine: the order of the registered class tables, the objects Startup
 * creates, what finalize releases, that only the splash is shown before hand-over, and how Main
 * ends when start-up throws. ShownWindows is installed as an application-wide event filter to
 * record the title of each top-level window as it is shown.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <sstream>

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/MenuBar1.h"
#include "app/Startup.h"
#include "clock/Window1.h"
#include "framework/Dispatch.h"
#include "framework/FileType.h"
#include "framework/Runtime.h"
#include "media/Assets.h"
#include "support/ProgramFixture.h"

using StartupTest = ProgramFixture;

namespace {
/// Notes the title of every window the program shows.
class ShownWindows : public QObject {
public:
    // Titles are kept in the order of their Show events, and duplicates are kept.
    std::vector<std::string> titles;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(object);
        // Child widgets also get Show events, so only top-level windows are recorded.
        if (event->type() == QEvent::Show && widget && widget->isWindow())
            titles.push_back(widget->windowTitle().toStdString());
        // Returning false lets every event go on to its target, so the filter records without
        // changing behaviour.
        return false;
    }
};
}

TEST_F(StartupTest, ClassTablesInOrder)
{
    initialize();
    const auto& classes = RegisteredClasses();
    EXPECT_EQ(classes.at(2), "WindowList");
    const std::vector<std::string> program = {
        "Window1", "Window1.Timer1", "Window1.WindowFadeInTimer", "Window1.WindowFadeOutTimer",
        "Window1.QuitFadeTimer", "Window1.Timer2", "Window1.Timer3", "MenuBar1", "App", "Window2",
        "Window2.Timer1", "Window2.FadeInTimer"};
    // This guards the pointer arithmetic below from starting before the first element.
    ASSERT_GE(classes.size(), program.size());
    // The program's twelve classes must be the last twelve registered entries, in exactly this
    // order.
    EXPECT_TRUE(std::equal(program.begin(), program.end(), classes.end() - static_cast<long>(program.size())));
    EXPECT_TRUE(FindImplicitInstance("Window1").IsNil()) << "no object is created here";
}

TEST_F(StartupTest, StartupCreatesTheAppTheFileTypeAndTheDefaultWindow)
{
    Startup();
    ASSERT_FALSE(App().IsNil());
    EXPECT_EQ(App()->MenuBar(), Ref<MenuBar>(MenuBar1()));
    ASSERT_FALSE(FileTypes::pText.IsNil());
    EXPECT_EQ(FileTypes::pText->Name, "text");
    EXPECT_EQ(FileTypes::pText->MacType, "TEXT");
    EXPECT_EQ(FileTypes::pText->MacCreator, "R*ch");
    EXPECT_TRUE(FileTypes::pText->Extensions.empty());
    EXPECT_TRUE(FileTypes::pText->IsRegistered());
    auto window = FindImplicitInstance("Window1").Cast<class Window1>();
    ASSERT_FALSE(window.IsNil());
    EXPECT_EQ(window->MenuBar(), App()->MenuBar()) << "the window and the application share the bar";
    EXPECT_EQ(window->TransparencyLevel(), 255);
}

TEST_F(StartupTest, ReleaseAtExit)
{
    Startup();
    auto window = Window1();
    // A reference to the spoken movie is taken before finalize so that it can be compared
    // afterwards.
    Ref<Movie> spoken = window->TimeMovie[0];
    finalize();
    EXPECT_TRUE(soundfile0().IsNil()) << "the accessor dropped its movie";
    EXPECT_TRUE(learnTime().IsNil());
    EXPECT_TRUE(pressthespeakthetimebutton().IsNil());
    EXPECT_EQ(window->TimeMovie[0], spoken) << "the window keeps its own reference";
    EXPECT_TRUE(FileTypes::pText.IsNil());
    EXPECT_TRUE(FindImplicitInstance("Window1").IsNil()) << "the window lists are released";
    EXPECT_FALSE(App().IsNil()) << "the application object stays with the framework";
}

TEST_F(StartupTest, NothingButTheSplashIsShownBeforeTheHandOver)
{
    ShownWindows shown;
    // Installed on the application object, the filter sees events for every window.
    qApp->installEventFilter(&shown);
    Startup();
    App()->Event_Open();
    // Pending events are processed so that the Show events are delivered before the filter is
    // removed.
    DoEvents();
    // Removed here so that windows shown later in teardown are not recorded.
    qApp->removeEventFilter(&shown);
    EXPECT_EQ(shown.titles, std::vector<std::string>{"Loading Horavel Assets..."});
    EXPECT_FALSE(Window1()->Widget()->isVisible());
}

// The start-up routine fails where it first needs a picture: the menu bar's size icons, when the
// executable has no folder above it. Its later steps and the event loop never run, the failure is
// reported once, the release at exit still runs, and the process does not report success.
TEST_F(StartupTest, AFailingStartupEndsMainWithoutTheEventLoop)
{
    std::ostringstream errors;
    SetUnhandledExceptionStream(&errors);
    SetExecutableFileForTesting("/horavel");
    bool loopRan = false;
    QTimer loop; // fires only if the event loop runs; it then ends the loop so the test goes on
    loop.setSingleShot(true);
    QObject::connect(&loop, &QTimer::timeout, [&] {
        loopRan = true;
        QCoreApplication::exit();
    });
    // A zero interval makes the timeout fire on the first pass of an event loop, if one ever runs.
    loop.start(0);

    initialize();
    Main();
    EXPECT_FALSE(loopRan);
    EXPECT_EQ(errors.str(), "Unhandled NilObjectException in Main: the object does not exist\n");
    EXPECT_EQ(UnhandledExceptionCount("NilObjectException", "Main"), 1);
    EXPECT_TRUE(App().IsNil()) << "the application object is registered after the bar is built";
    EXPECT_TRUE(FindImplicitInstance("Window1").IsNil()) << "no default window";
    EXPECT_FALSE(FileTypes::pText.IsNil()) << "the steps before the failure ran";

    finalize();
    EXPECT_TRUE(FileTypes::pText.IsNil());
    EXPECT_TRUE(OpenWindows().empty());
    // After the reported failure, the runtime's exit code is 1 rather than 0.
    EXPECT_EQ(RuntimeExit(), 1);
    // The stream is reset because errors goes out of scope at the end of the test.
    SetUnhandledExceptionStream(nullptr);
}
