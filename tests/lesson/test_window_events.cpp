/*
 * Drives window-level events of the running program: menu enabling, the view menu during a fade
 * chain, activation, and closing. Close is refused at first; it saves the preferences and starts
 * QuitFadeTimer, whose ticks raise the transparency level until the fourteenth tick closes the
 * window and Window2 and ends the run with exit code 0. The parameterised tests check that this
 * quit fade runs its full length whether a recording plays or ends meanwhile, and wherever a
 * window fade chain has got to. prefsFile reads the saved preferences back, or gives an empty
 * array when there is no file.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "app/App.h"
#include "app/Window2.h"
#include "clock/Window1.h"
#include "framework/MoviePlayer.h"
#include "framework/Runtime.h"
#include "support/ProgramFixture.h"

namespace {
class WindowEventsTest : public ProgramFixture {
protected:
    /// The program after the splash has handed over: main window shown, splash hidden.
    Ref<class Window1> started()
    {
        // The app is created, and its open event run, after Window1 exists; then the window is
        // shown, as after the splash hands over.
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
    // While DoingTransition is set the view menu is disabled, so choosing from it fails and the
    // interface stays as it was.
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
    // The refused request has already written the 8-byte preferences file and put QuitFadeTimer in
    // mode 2.
    EXPECT_FALSE(window->Close()) << "the first request is refused";
    EXPECT_EQ(prefsFile().toHex(' '), "42 96 00 00 01 00 01 00");
    EXPECT_EQ(window->QuitFadeTimer->Mode(), 2);

    std::vector<int> levels;
    for (int tick = 1; tick <= 13; ++tick) {
        window->QuitFadeTimer->Fire();
        levels.push_back(window->TransparencyLevel());
        // At tick 5 the level is 80. The levels that follow still climb by 20 from there, so the
        // second request does not restart the fade.
        if (tick == 5) {
            // A second request during the fade saves again and the fade goes on from its level.
            window->HasComplexInterface = false;
            EXPECT_FALSE(window->Close());
            EXPECT_EQ(prefsFile().toHex(' '), "42 96 00 00 01 00 00 00");
            EXPECT_EQ(window->count4, 100);
        }
    }
    // Thirteen ticks take the level from 0 to 240 in steps of 20, and the window stays open.
    EXPECT_EQ(levels, (std::vector<int>{0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 240}));
    EXPECT_FALSE(window->IsClosed());
    // The file is removed so that its size after the next tick shows a save at the final close.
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
    // Fourteen ticks close the window even though neither save could be written.
    for (int tick = 0; tick < 14; ++tick)
        window->QuitFadeTimer->Fire();
    EXPECT_TRUE(window->IsClosed());
    // One message comes from the close request and one from the final close; neither stops the
    // quit.
    EXPECT_EQ(messages, (std::vector<std::string>{"Unable to write prefs file!", "Unable to write prefs file!"}));
}

struct QuitWhilePlaying {
    const char* name;
    bool quiz; ///< a question plays, else the introduction
    bool endsDuringTheFade;
};

// PrintTo makes googletest print a case by its name instead of its raw bytes.
void PrintTo(const QuitWhilePlaying& c, std::ostream* os) { *os << c.name; }

class QuitWhilePlayingTest : public WindowEventsTest, public testing::WithParamInterface<QuitWhilePlaying> {};

// The quit fade goes its whole way whatever plays, and whatever ends, meanwhile.
TEST_P(QuitWhilePlayingTest, QuitsAtTheEndOfTheQuitFade)
{
    auto window = started();
    if (GetParam().quiz)
        ASSERT_TRUE(window->ChooseMenuItem("DisplayTellTheTime"));
    else
        window->Timer2->Fire();
    MoviePlayer& playing = GetParam().quiz ? *window->QuestionPlayer : *window->MoviePlayer2;
    ASSERT_TRUE(playing.IsPlaying());

    EXPECT_FALSE(window->Close());
    EXPECT_TRUE(playing.IsPlaying()) << "the close request cuts nothing short";
    int ticks = 0;
    // The cap of 20 makes a quit that never comes fail the count check instead of looping for
    // ever.
    while (!window->IsClosed() && ticks < 20) {
        window->QuitFadeTimer->Fire();
        if (++ticks == 7 && GetParam().endsDuringTheFade) {
            // Ten seconds of silent playback and one pass of the event queue let the recording end
            // at the seventh tick, halfway through the fade.
            AdvanceSilentPlayback(10.0);
            DoEvents();
            EXPECT_FALSE(playing.IsPlaying());
        }
    }
    EXPECT_EQ(ticks, 14);
    EXPECT_TRUE(window->FadeOutDone);
    EXPECT_EQ(prefsFile().size(), 8);
    EXPECT_EQ(RuntimeExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Lesson, QuitWhilePlayingTest,
                         testing::Values(QuitWhilePlaying{"Introduction", false, false},
                                         QuitWhilePlaying{"IntroductionEndingDuringTheFade", false, true},
                                         QuitWhilePlaying{"Question", true, false},
                                         QuitWhilePlaying{"QuestionEndingDuringTheFade", true, true}),
                         [](const testing::TestParamInfo<QuitWhilePlaying>& info) { return std::string(info.param.name); });

struct CloseDuringChain {
    const char* name;
    int chainTicksFirst; ///< fade-out ticks before the close request
};

void PrintTo(const CloseDuringChain& c, std::ostream* os) { *os << c.name; }

class CloseDuringChainTest : public WindowEventsTest, public testing::WithParamInterface<CloseDuringChain> {};

// Both fades set the window's level on their own ticks; the program quits after the 14th quit tick,
// wherever the chain has got to.
TEST_P(CloseDuringChainTest, QuitsAfterTheQuitFade)
{
    auto window = started();
    window->doneStartingUp = true;
    window->count3 = -5;
    ASSERT_TRUE(window->ChooseMenuItem("View50pc"));
    ASSERT_TRUE(window->DoingTransition);
    // The fade-out ticks fired before the close request put the chain at its start, midway through
    // its fade-out, or into its fade-in, depending on the case.
    for (int tick = 0; tick < GetParam().chainTicksFirst; ++tick)
        window->WindowFadeOutTimer->Fire();

    EXPECT_FALSE(window->Close());
    // Quit ticks every 100 ms, fade-out ticks every 50 ms, fade-in ticks every 100 ms.
    int quitTicks = 0;
    while (!window->IsClosed() && quitTicks < 20) {
        // Two fade-out ticks per quit tick match the rates given above; each timer is fired only
        // while its mode is nonzero.
        for (int out = 0; out < 2 && window->WindowFadeOutTimer->Mode() != 0; ++out)
            window->WindowFadeOutTimer->Fire();
        if (window->WindowFadeInTimer->Mode() != 0)
            window->WindowFadeInTimer->Fire();
        window->QuitFadeTimer->Fire();
        ++quitTicks;
    }
    EXPECT_EQ(quitTicks, 14);
    EXPECT_TRUE(window->IsClosed());
    EXPECT_EQ(prefsFile().left(4).toHex(' '), "42 48 00 00") << "the size chosen, 50 %, is saved";
}

INSTANTIATE_TEST_SUITE_P(Lesson, CloseDuringChainTest,
                         testing::Values(CloseDuringChain{"AsTheChainStarts", 0}, CloseDuringChain{"DuringTheFadeOut", 6},
                                         CloseDuringChain{"DuringTheChainsFadeIn", 14}),
                         [](const testing::TestParamInfo<CloseDuringChain>& info) { return std::string(info.param.name); });
