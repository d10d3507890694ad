/*
 * Checks Window1 as it is built. It covers the window's size and title, and every rect control in
 * creation order with its place, locks and parent. It checks the starting captions, values,
 * movies, backdrops and timer settings, and the text the buttons show against the key the menu
 * shows. It also checks the initial properties, which menu commands have handlers, and the menu
 * item accessors. Each test builds its own window through the ProgramFixture.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>

#include "clock/Window1.h"
#include "framework/MenuBar.h"
#include "framework/Picture.h"
#include "media/Assets.h"
#include "support/ProgramFixture.h"

using Window1LayoutTest = ProgramFixture;

TEST_F(Window1LayoutTest, WindowSettings)
{
    auto window = Window1();
    EXPECT_EQ(window->Width(), 1400);
    EXPECT_EQ(window->Height(), 800);
    EXPECT_EQ(window->Title(), "Horavel: Time of Day");
    EXPECT_TRUE(window->Visible());
    EXPECT_FALSE(window->MenuBar().IsNil());
}

TEST_F(Window1LayoutTest, ControlsInCreationOrderWithTheirPlaces)
{
    auto window = Window1();
    struct Case {
        const char* name;
        int left, top, width, height;
        bool lockedRightBottom;
        const char* parent;
    } cases[] = {{"Canvas3", 1025, 748, 123, 48, true, nullptr},
                 {"cvs", 0, 0, 750, 750, false, nullptr},
                 {"QuestionPlayer", 573, 603, 100, 100, false, "cvs"},
                 {"PTNWBPlayer", 573, 488, 100, 100, false, "cvs"},
                 {"Canvas1", 750, 0, 650, 750, false, nullptr},
                 {"GroupBox1", 1276, 750, 120, 47, true, nullptr},
                 {"NewTimeButtonSmall", 1280, 753, 110, 14, true, "GroupBox1"},
                 {"SpeakTheTimeButton", 1280, 774, 110, 14, true, "GroupBox1"},
                 {"SpeakTheTimeButtonLarge", 1280, 755, 112, 37, true, "GroupBox1"},
                 {"Canvas5", 1280, 756, 112, 36, true, "GroupBox1"},
                 {"GroupBox3", 1028, 750, 120, 47, true, nullptr},
                 {"BevelButton1", 1032, 754, 112, 18, false, "GroupBox3"},
                 {"BevelButton2", 1032, 775, 112, 18, false, "GroupBox3"},
                 {"MoviePlayer1", 1038, 826, 100, 58, false, nullptr},
                 {"MoviePlayer2", 881, 809, 100, 100, false, nullptr},
                 {"PTSTTBplayer", 693, 487, 100, 100, false, nullptr},
                 {"GroupBox2", 1152, 750, 120, 47, true, nullptr},
                 {"CheckBox3", 1159, 755, 110, 20, true, "GroupBox2"},
                 {"CheckBox2", 1159, 777, 110, 14, true, "GroupBox2"},
                 {"NewTimeButtonLarge", 1157, 754, 109, 37, true, "GroupBox2"},
                 {"Canvas4", 1157, 755, 109, 36, true, "GroupBox2"}};
    std::vector<std::string> order;
    // Controls() holds more than the rect controls; the cast keeps only those, so order lines up
    // with cases.
    for (const auto& control : window->Controls())
        if (dynamic_cast<RectControl*>(control.get()))
            order.push_back(control->Name());
    ASSERT_EQ(order.size(), std::size(cases));
    for (size_t i = 0; i < order.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(order[i], c.name);
        auto control = window->ControlNamed(c.name).Cast<RectControl>();
        EXPECT_EQ(control->Left(), c.left);
        EXPECT_EQ(control->Top(), c.top);
        EXPECT_EQ(control->Width(), c.width);
        EXPECT_EQ(control->Height(), c.height);
        EXPECT_EQ(control->LockRight(), c.lockedRightBottom);
        EXPECT_EQ(control->LockBottom(), c.lockedRightBottom);
        // A control without a parent compares as the empty string.
        EXPECT_EQ(control->ParentControl() ? control->ParentControl()->Name() : std::string(), c.parent ? c.parent : "");
    }
    // The 27 include the 21 rect controls plus the others the cast skipped.
    EXPECT_EQ(window->Controls().size(), 27u);
}

TEST_F(Window1LayoutTest, StartStatesTextsAndDesignTimeObjects)
{
    auto window = Window1();
    EXPECT_EQ(window->BevelButton1->Caption(), "Tell The Time");
    EXPECT_EQ(window->BevelButton2->Caption(), "Size");
    EXPECT_TRUE(window->CheckBox3->Value());
    EXPECT_EQ(window->CheckBox3->Caption(), "Show Digit Clock");
    EXPECT_FALSE(window->CheckBox2->Value());
    EXPECT_EQ(window->CheckBox2->Caption(), "Show 24hr Clock");
    struct Button {
        Ref<PushButton> button;
        const char* caption;
        bool visible;
    } buttons[] = {{window->NewTimeButtonSmall, "New Time (Cmd-N)", true},
                   {window->SpeakTheTimeButton, "Speak The Time", true},
                   {window->SpeakTheTimeButtonLarge, "Speak The Time", false},
                   {window->NewTimeButtonLarge, "New Time", false}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.caption);
        EXPECT_EQ(b.button->Caption(), b.caption);
        EXPECT_EQ(b.button->Visible(), b.visible);
        // All four text buttons start disabled, visible or not.
        EXPECT_FALSE(b.button->Enabled());
    }
    EXPECT_EQ(window->QuestionPlayer->Movie(), TellingTheTimeIsFun());
    EXPECT_EQ(window->PTNWBPlayer->Movie(), PressTheNewWordButton());
    EXPECT_EQ(window->PTSTTBplayer->Movie(), pressthespeakthetimebutton());
    EXPECT_EQ(window->MoviePlayer2->Movie(), learnTime());
    // MoviePlayer1 starts with no movie, and cvs with no backdrop.
    EXPECT_TRUE(window->MoviePlayer1->Movie().IsNil());
    EXPECT_EQ(window->Canvas1->Backdrop(), Digi());
    EXPECT_TRUE(window->cvs->Backdrop().IsNil());

    struct TimerCase {
        Ref<::Timer> timer;
        int mode, period;
    } timers[] = {{window->Timer1, 2, 250},         {window->WindowFadeInTimer, 0, 100},
                  {window->WindowFadeOutTimer, 0, 50}, {window->QuitFadeTimer, 0, 100},
                  {window->Timer2, 0, 3000},        {window->Timer3, 2, 750}};
    for (const auto& t : timers) {
        SCOPED_TRACE(t.timer->Name());
        EXPECT_EQ(t.timer->Mode(), t.mode);
        EXPECT_EQ(t.timer->Period(), t.period);
    }
}

TEST_F(Window1LayoutTest, ButtonsNameTheKeysTheMenusShow)
{
    auto window = Window1();
    struct Button {
        Ref<PushButton> button;
        const char* shown;
    } buttons[] = {{window->NewTimeButtonSmall, "New Time (Ctrl-N)"},
                   {window->SpeakTheTimeButton, "Speak The Time"},
                   {window->NewTimeButtonLarge, "New Time"}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.shown);
        // The small button's stored caption names Cmd-N, but the widget must show Ctrl-N, the key
        // the menu shows.
        EXPECT_EQ(static_cast<QPushButton*>(b.button->Widget())->text().toStdString(), b.shown);
    }
    // The key the small button names is the one its menu command shows.
    const QString menuText = window->MenuBar()->Lookup("TimeNewTime")->Action()->text();
    // The menu text carries its shortcut after a tab, so the test checks the ending.
    EXPECT_TRUE(menuText.endsWith(QStringLiteral("\tCtrl+N"))) << menuText.toStdString();
}

TEST_F(Window1LayoutTest, InitialProperties)
{
    auto window = Window1();
    EXPECT_EQ(window->HoursMinutes.size(), 145u);
    EXPECT_EQ(window->numArray.size(), 289u);
    // numArray starts with all 289 entries at 0.
    EXPECT_TRUE(std::all_of(window->numArray.begin(), window->numArray.end(), [](int v) { return v == 0; }));
    EXPECT_EQ(window->count3, 255);
    EXPECT_FALSE(window->displayDigital);
    EXPECT_FALSE(window->HasComplexInterface);
    EXPECT_EQ(window->NewTimeColour, Color(0x000000));
}

TEST_F(Window1LayoutTest, HandlersAreRegisteredForTheFourteenCommandsOnly)
{
    auto window = Window1();
    const char* served[] = {"ViewHideDigital", "View75pc", "View50pc", "View100pc", "twelvehr", "twentyfourhr",
                            "DisplayTellTheTime", "DisplayTimeofDayTOD", "TimeNewTime", "TimeSpeakTheTime",
                            "InterfaceMore", "InterfaceLess", "AnalogueClockNormal", "AnalogueClockRoman"};
    for (const char* name : served)
        EXPECT_TRUE(window->HasMenuHandler(name)) << name;
    // Edit items, the View menu title and the TimeClock submenu have no handler.
    for (const char* name : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "ViewMenu", "TimeClock"})
        EXPECT_FALSE(window->HasMenuHandler(name)) << name;
}

TEST_F(Window1LayoutTest, MenuItemAccessorsFindTheBarsItems)
{
    auto window = Window1();
    EXPECT_EQ(window->twelvehr()->Text(), "12hr");
    // Equal to the item reached through TimeMenu, TimeClock and twelvehr, so the accessor returns
    // the bar's own item.
    EXPECT_EQ(window->twelvehr(), window->MenuBar()->Child("TimeMenu")->Child("TimeClock")->Child("twelvehr"))
        << "the item the bar shows, not a copy";
    EXPECT_EQ(window->ViewMenu()->Text(), "View");
    EXPECT_EQ(window->UntitledSeparator0()->Text(), "-");
    EXPECT_EQ(window->EditUndo()->Text(), "Undo");
    // ChooseMenuItem returns false when no handler is registered for the item.
    EXPECT_FALSE(window->ChooseMenuItem("EditUndo")) << "no handler answers the Edit menu";
}
