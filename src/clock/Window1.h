#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/Color.h"
#include "framework/Controls.h"
#include "framework/MenuItem.h"
#include "framework/Movie.h"
#include "framework/Ref.h"
#include "framework/Window.h"

/// The main window: the clock, the digital display, the bottom bar and the lesson's state.
/// Its methods are spread over the clock and lesson folders, one concern per file.
class Window1 : public Window {
public:
    Window1();

    // What the user sees and what the lesson works on. Arrays keep the sizes Init gives them,
    // except numArray, which the lesson deals from.
    bool IsClock = false;
    std::string hour;
    std::string minute;
    std::string second;
    std::vector<std::array<std::string, 2>> HoursMinutes;
    std::int32_t count = 0;
    std::vector<Ref<Movie>> TimeMovie;
    bool show24hrclock = false;
    std::string twentyfourhour;
    std::string displayhour;
    bool displayDigital = false;
    std::int32_t count3 = 0;
    std::int32_t percent = 0;
    bool FadeOutDone = false;
    std::int32_t count4 = 0;
    bool DoingTransition = false;
    bool doneStartingUp = false;
    bool onlyonstartup = false;
    bool HasComplexInterface = false;
    bool alternate = false;
    std::vector<std::int32_t> numArray;
    std::vector<Ref<Movie>> QuestionArray;
    bool flash = false;
    Color NewTimeColour;
    Color SpeakTheTimeColour;
    bool SpeakTimeFlashing = false;
    bool NewTimeFlashing = false;
    bool TellTheTimeFlashing = false;
    Color TellTheTimeColour;
    bool MoviePlayer1Playing = false;
    bool roman = false;

    // Controls, in creation order.
    Ref<Canvas> Canvas3;
    Ref<Canvas> cvs;
    Ref<::Timer> Timer1;
    Ref<MoviePlayer> QuestionPlayer;
    Ref<MoviePlayer> PTNWBPlayer;
    Ref<Canvas> Canvas1;
    Ref<::Timer> WindowFadeInTimer;
    Ref<::Timer> WindowFadeOutTimer;
    Ref<::Timer> QuitFadeTimer;
    Ref<::Timer> Timer2;
    Ref<::Timer> Timer3;
    Ref<GroupBox> GroupBox1;
    Ref<PushButton> NewTimeButtonSmall;
    Ref<PushButton> SpeakTheTimeButton;
    Ref<PushButton> SpeakTheTimeButtonLarge;
    Ref<Canvas> Canvas5;
    Ref<GroupBox> GroupBox3;
    Ref<BevelButton> BevelButton1;
    Ref<BevelButton> BevelButton2;
    Ref<MoviePlayer> MoviePlayer1;
    Ref<MoviePlayer> MoviePlayer2;
    Ref<MoviePlayer> PTSTTBplayer;
    Ref<GroupBox> GroupBox2;
    Ref<CheckBox> CheckBox3;
    Ref<CheckBox> CheckBox2;
    Ref<PushButton> NewTimeButtonLarge;
    Ref<Canvas> Canvas4;

    // Building the window.
    void Init() override;
    void Layout() override;
    void CreateControls() override;
    void CreateControls0();
    void AddMenuHandlers() override;

    // Menu items of the window's menu bar, looked up by name at every call.
    Ref<MenuItem> ViewMenu();
    Ref<MenuItem> ViewInterface();
    Ref<MenuItem> InterfaceLess();
    Ref<MenuItem> InterfaceMore();
    Ref<MenuItem> ViewHideDigital();
    Ref<MenuItem> UntitledSeparator();
    Ref<MenuItem> View50pc();
    Ref<MenuItem> View75pc();
    Ref<MenuItem> View100pc();
    Ref<MenuItem> TimeMenu();
    Ref<MenuItem> TimeSpeakTheTime();
    Ref<MenuItem> TimeNewTime();
    Ref<MenuItem> UntitledSeparator0();
    Ref<MenuItem> TimeAnalogueClock();
    Ref<MenuItem> AnalogueClockRoman();
    Ref<MenuItem> AnalogueClockNormal();
    Ref<MenuItem> TimeClock();
    Ref<MenuItem> twentyfourhr();
    Ref<MenuItem> twelvehr();
    Ref<MenuItem> TimeDisplay();
    Ref<MenuItem> DisplayTellTheTime();
    Ref<MenuItem> DisplayTimeofDayTOD();
    Ref<MenuItem> EditMenu();
    Ref<MenuItem> EditClear();
    Ref<MenuItem> EditPaste();
    Ref<MenuItem> EditCopy();
    Ref<MenuItem> EditCut();
    Ref<MenuItem> UntitledMenu0();
    Ref<MenuItem> EditUndo();

    // Sizes, fades and the interface choice.
    void ResizeWindow(std::int32_t percent, bool withDigital);
    void FadeIn();
    void FadeOut();
    void WindowFadeInTimer_Action();
    void WindowFadeOutTimer_Action();
    void QuitFadeTimer_Action();
    void ChangeInterface(bool lessComplex);
    bool InterfaceMore_Action();
    bool InterfaceLess_Action();

    // The display options and the size commands.
    void CheckBox3_Action();
    bool ViewHideDigital_Action();
    void CheckBox2_Action();
    bool twelvehr_Action();
    bool twentyfourhr_Action();
    bool AnalogueClockNormal_Action();
    bool AnalogueClockRoman_Action();
    void BevelButton2_Open();
    void BevelButton2_Action();
    bool View50pc_Action();
    bool View75pc_Action();
    bool View100pc_Action();

    // The quiz: New Time, Speak The Time with the prompt chain, and the mode switch.
    void NewTimeButtonSmall_Action();
    void NewTimeButtonLarge_Action();
    bool TimeNewTime_Action();
    void SpeakTheTimeButton_Action();
    void SpeakTheTimeButtonLarge_Action();
    bool TimeSpeakTheTime_Action();
    void QuestionPlayer_Stop();
    void MoviePlayer1_Stop();
    void Timer2_Action();
    void BevelButton1_Action();
    bool DisplayTellTheTime_Action();
    bool DisplayTimeofDayTOD_Action();

    // Window events.
    void Event_Open() override;
    void Event_EnableMenuItems() override;
    void Event_Activate() override;
    bool Event_CancelClose(bool appQuitting) override;
    void Event_Close() override;

    // The clock tick, the flash tick, the highlight frames and the window backdrop.
    void Timer1_Action();
    void Timer3_Action();
    void Canvas3_Paint(Graphics& g);
    void Canvas4_Paint(Graphics& g);
    void Canvas5_Paint(Graphics& g);
    void Event_Paint(Graphics& g) override;

    /// Fills the half-day table, the spoken times and the questions (the last step of Open).
    void FillLessonTables();

private:
    Ref<MenuItem> menuItem(const char* name);
};

/// The one main window, created (and opened) by the first call.
Ref<class Window1> Window1();
