#include <gtest/gtest.h>

#include <QFile>

#include "app/App.h"
#include "app/Window2.h"
#include "clock/Window1.h"
#include "framework/Runtime.h"
#include "support/ProgramFixture.h"

namespace {
class WindowEventsTest : public ProgramFixture {
protected:
    /// The program after the splash has handed over: main window shown, splash hidden.
    Ref<class Window1> started()
    {
        CreateApp();
        auto window = Window1();
        App()->Event_Open();
        window->Show();
        return window;
    }

    QByteArray prefsFile() const
    {
        QFile file(QString::fromStdString(PreferencesFolder() + "/HoravelPrefs"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
}

TEST_F(WindowEventsTest, MenuEnablingFollowsTheWindowsState)
{
    auto window = started();
    struct Case {
        const char* name;
        bool transition, digital, lessComplex;
    } cases[] = {{"resting", false, true, true}, {"fade chain", true, true, true},
                 {"no digital display", false, false, true}, {"more complex", false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->DoingTransition = c.transition;
        window->displayDigital = c.digital;
        window->HasComplexInterface = c.lessComplex;
        window->UpdateMenuItems();
        EXPECT_EQ(window->ViewMenu()->Enabled(), !c.transition);
        EXPECT_EQ(window->CheckBox2->Enabled(), c.digital);
        EXPECT_EQ(window->TimeClock()->Enabled(), c.digital);
        EXPECT_EQ(window->InterfaceMore()->Enabled(), c.lessComplex);
        EXPECT_EQ(window->InterfaceLess()->Enabled(), !c.lessComplex);
    }
}

TEST_F(WindowEventsTest, ViewMenuCannotBeUsedWhileAFadeChainRuns)
{
    auto window = started();
    window->HasComplexInterface = true;
    window->DoingTransition = true;
    EXPECT_FALSE(window->ChooseMenuItem("InterfaceMore"));
    EXPECT_TRUE(window->HasComplexInterface);
    window->DoingTransition = false; // the chain's fade-in has ended
    EXPECT_TRUE(window->ChooseMenuItem("InterfaceMore"));
    EXPECT_FALSE(window->HasComplexInterface);
}

TEST_F(WindowEventsTest, ActivateMarksTheNumeralStyle)
{
    auto window = started();
    for (bool roman : {true, false}) {
        SCOPED_TRACE(roman);
        window->roman = roman;
        window->handleActivate();
        EXPECT_EQ(window->AnalogueClockRoman()->Checked(), roman);
        EXPECT_EQ(window->AnalogueClockNormal()->Checked(), !roman);
    }
}

TEST_F(WindowEventsTest, CloseSavesFadesOutAndQuits)
{
    auto window = started();
    EXPECT_FALSE(window->Close()) << "the first request is refused";
    EXPECT_EQ(prefsFile().toHex(' '), "42 96 00 00 01 00 01 00");
    EXPECT_EQ(window->QuitFadeTimer->Mode(), 2);

    std::vector<int> levels;
    for (int tick = 1; tick <= 13; ++tick) {
        window->QuitFadeTimer->Fire();
        levels.push_back(window->TransparencyLevel());
        if (tick == 5) {
            // A second request during the fade saves again and the fade goes on from its level.
            window->HasComplexInterface = false;
            EXPECT_FALSE(window->Close());
            EXPECT_EQ(prefsFile().toHex(' '), "42 96 00 00 01 00 00 00");
            EXPECT_EQ(window->count4, 100);
        }
    }
    EXPECT_EQ(levels, (std::vector<int>{0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 240}));
    EXPECT_FALSE(window->IsClosed());
    QFile::remove(QString::fromStdString(PreferencesFolder() + "/HoravelPrefs"));

    window->QuitFadeTimer->Fire();
    EXPECT_TRUE(window->FadeOutDone);
    EXPECT_TRUE(window->IsClosed()) << "Quit's close request is allowed";
    EXPECT_TRUE(Window2()->IsClosed());
    EXPECT_EQ(prefsFile().size(), 8) << "saved again at the final close";
    EXPECT_EQ(RuntimeExit(), 0);
    EXPECT_TRUE(messages.empty());
}

TEST_F(WindowEventsTest, AnUnwritablePreferencesFolderNeverKeepsTheProgramFromQuitting)
{
    auto window = started();
    messages.clear();
    // The preferences "folder" is a plain file.
    setenv("XDG_CONFIG_HOME", (std::string(HORAVEL_RESOURCES_DIR) + "/Digi.jpg").c_str(), 1);
    EXPECT_FALSE(window->Close());
    window->DoingTransition = true; // a fade chain running meanwhile changes nothing
    for (int tick = 0; tick < 14; ++tick)
        window->QuitFadeTimer->Fire();
    EXPECT_TRUE(window->IsClosed());
    EXPECT_EQ(messages, (std::vector<std::string>{"Unable to write prefs file!", "Unable to write prefs file!"}));
}
