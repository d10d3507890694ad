/*
 * Builds Window1's fixed design. Layout sets the window's own properties. CreateControls0 creates
 * each control by name and gives it bounds, locks, an optional parent, a font and a caption, then
 * binds its events to the window's handlers; the small helpers keep those repeated settings in one
 * place. The bounds given here are the 100 % layout with the digital display, and ResizeWindow
 * later moves and resizes cvs and Canvas1 for the other sizes.
 */
#include "app/MenuBar1.h"
#include "clock/Window1.h"
#include "media/Assets.h"

namespace {
void place(RectControl& control, int left, int top, int width, int height, bool lockRightBottom,
           RectControl* parent = nullptr)
{
    // Children are given bounds in the same frame as their boxes: NewTimeButtonSmall at 1280,753
    // lies inside GroupBox1, which is at 1276,750 and is 120 by 47.
    control.SetBounds(left, top, width, height);
    // The first two locks always get the opposite of the last two, so a control is held by one
    // pair of edges or the other, never both; with no parent, the control sits directly on the
    // window.
    control.SetLocks(!lockRightBottom, !lockRightBottom, lockRightBottom, lockRightBottom);
    control.SetParentControl(parent);
}

void systemFont(RectControl& control, double size)
{
    control.SetTextFont("System");
    control.SetTextSize(size);
    control.SetBold(false);
}

void pushButton(PushButton& button, const char* caption, bool visible, bool isDefault)
{
    button.SetCaption(caption);
    button.SetVisible(visible);
    // Every push button made here starts disabled, visible or not.
    button.SetEnabled(false);
    // SpeakTheTimeButton and SpeakTheTimeButtonLarge are the two defaults; only one of them is
    // visible at creation, and after each ChangeInterface call.
    button.SetDefault(isDefault);
    button.SetCancel(false);
    systemFont(button, 10);
}

void timer(::Timer& timer, int mode, int period)
{
    // The period is set before the mode, so a mode that starts the timer already finds its period
    // in place.
    timer.SetPeriod(period);
    timer.SetMode(mode);
}

void groupBox(GroupBox& box)
{
    box.SetCaption("");
    systemFont(box, 0);
}

void bevelButton(BevelButton& button, const char* caption, int hasMenu)
{
    button.SetCaption(caption);
    button.SetHasMenu(hasMenu);
    // Row 0 is the row that View50pc selects through viewSize.
    button.SetMenuValue(0);
    systemFont(button, 10);
}

void checkBox(CheckBox& box, const char* caption, bool value)
{
    box.SetCaption(caption);
    box.SetValue(value);
    systemFont(box, 10);
}
}

void Window1::Layout()
{
    // The menu bar is set first because every item accessor in Window1Menus looks its item up
    // through the window's bar.
    SetMenuBar(MenuBar1());
    SetIgnoredSetting("Placement", 0);
    // 1400 is the 750-pixel clock plus the 650-pixel digital canvas side by side; ResizeWindow
    // gives the 100 % height as 805.
    SetWidth(1400);
    SetHeight(800);
    SetMinSize(64, 64);
    SetMaxSize(32000, 32000);
    SetIgnoredSetting("Frame", 0);
    SetIgnoredSetting("Composite", 1);
    SetHasBackColor(true);
    SetBackColor(Color(0xffffff));
    SetTitle("Horavel: Time of Day");
    SetVisible(true);
    SetIgnoredSetting("FullScreen", 0);
    SetIgnoredSetting("MenuBarVisible", 1);
    SetCloseButton(true);
    // Size changes come only from ResizeWindow's fixed rows, not from dragging.
    SetResizeable(false);
    SetIgnoredSetting("LiveResize", 0);
    SetMaximizeButton(false);
    SetMinimizeButton(true);
    SetIgnoredSetting("MacProcID", 0);
}

void Window1::CreateControls() { CreateControls0(); }

void Window1::CreateControls0()
{
    // Each control: created and named, given its design-time movie or backdrop, laid out, then bound.
    Canvas3 = NewControl<Canvas>("Canvas3");
    // Canvas3 covers GroupBox3's area, 3 pixels further left and 2 higher, and has no parent,
    // unlike the controls inside the box.
    place(*Canvas3, 1025, 748, 123, 48, true);
    Canvas3->OnPaint = [this](Graphics& g) { Canvas3_Paint(g); };

    cvs = NewControl<Canvas>("cvs");
    // cvs is the canvas the analogue dial is copied into on every Timer1 tick.
    place(*cvs, 0, 0, 750, 750, false);

    Timer1 = NewControl<::Timer>("Timer1");
    // Timer1 runs from creation with a period of 250 and drives every clock tick.
    timer(*Timer1, 2, 250);
    Timer1->OnAction = [this] { Timer1_Action(); };

    QuestionPlayer = NewControl<MoviePlayer>("QuestionPlayer");
    QuestionPlayer->SetMovie(TellingTheTimeIsFun());
    // The instruction players are children of cvs and lie inside its 750-pixel square.
    place(*QuestionPlayer, 573, 603, 100, 100, false, cvs.get());
    QuestionPlayer->SetController(0);
    QuestionPlayer->OnStop = [this] { QuestionPlayer_Stop(); };

    PTNWBPlayer = NewControl<MoviePlayer>("PTNWBPlayer");
    PTNWBPlayer->SetMovie(PressTheNewWordButton());
    place(*PTNWBPlayer, 573, 488, 100, 100, false, cvs.get());
    PTNWBPlayer->SetController(0);

    Canvas1 = NewControl<Canvas>("Canvas1");
    Canvas1->SetBackdrop(Digi());
    place(*Canvas1, 750, 0, 650, 750, false);

    // The three fade timers are created stopped; FadeIn and FadeOut start the first two. The
    // fade-out ticks every 50, twice as often as the fade-in at 100, and each of its steps moves
    // count3 by 20.
    WindowFadeInTimer = NewControl<::Timer>("WindowFadeInTimer");
    timer(*WindowFadeInTimer, 0, 100);
    WindowFadeInTimer->OnAction = [this] { WindowFadeInTimer_Action(); };
    WindowFadeOutTimer = NewControl<::Timer>("WindowFadeOutTimer");
    timer(*WindowFadeOutTimer, 0, 50);
    WindowFadeOutTimer->OnAction = [this] { WindowFadeOutTimer_Action(); };
    QuitFadeTimer = NewControl<::Timer>("QuitFadeTimer");
    timer(*QuitFadeTimer, 0, 100);
    QuitFadeTimer->OnAction = [this] { QuitFadeTimer_Action(); };
    Timer2 = NewControl<::Timer>("Timer2");
    // Timer2 starts stopped with a period of 3000; WindowFadeInTimer_Action starts it once, after
    // a fade-in, if Window2 is showing.
    timer(*Timer2, 0, 3000);
    Timer2->OnAction = [this] { Timer2_Action(); };
    Timer3 = NewControl<::Timer>("Timer3");
    // Timer3 runs from creation every 750 and alternates the flash colours.
    timer(*Timer3, 2, 750);
    Timer3->OnAction = [this] { Timer3_Action(); };

    GroupBox1 = NewControl<GroupBox>("GroupBox1");
    place(*GroupBox1, 1276, 750, 120, 47, true);
    groupBox(*GroupBox1);

    NewTimeButtonSmall = NewControl<PushButton>("NewTimeButtonSmall");
    place(*NewTimeButtonSmall, 1280, 753, 110, 14, true, GroupBox1.get());
    pushButton(*NewTimeButtonSmall, "New Time (Cmd-N)", true, false);
    NewTimeButtonSmall->OnAction = [this] { NewTimeButtonSmall_Action(); };

    SpeakTheTimeButton = NewControl<PushButton>("SpeakTheTimeButton");
    place(*SpeakTheTimeButton, 1280, 774, 110, 14, true, GroupBox1.get());
    pushButton(*SpeakTheTimeButton, "Speak The Time", true, true);
    SpeakTheTimeButton->OnAction = [this] { SpeakTheTimeButton_Action(); };

    SpeakTheTimeButtonLarge = NewControl<PushButton>("SpeakTheTimeButtonLarge");
    // SpeakTheTimeButtonLarge and Canvas5 almost share their bounds; Canvas5 paints the frame
    // round the large button.
    place(*SpeakTheTimeButtonLarge, 1280, 755, 112, 37, true, GroupBox1.get());
    pushButton(*SpeakTheTimeButtonLarge, "Speak The Time", false, true);
    SpeakTheTimeButtonLarge->OnAction = [this] { SpeakTheTimeButtonLarge_Action(); };

    Canvas5 = NewControl<Canvas>("Canvas5");
    place(*Canvas5, 1280, 756, 112, 36, true, GroupBox1.get());
    Canvas5->OnPaint = [this](Graphics& g) { Canvas5_Paint(g); };

    GroupBox3 = NewControl<GroupBox>("GroupBox3");
    place(*GroupBox3, 1028, 750, 120, 47, true);
    groupBox(*GroupBox3);

    BevelButton1 = NewControl<BevelButton>("BevelButton1");
    // Unlike the other bottom-bar controls, both bevel buttons are placed with lockRightBottom
    // false.
    place(*BevelButton1, 1032, 754, 112, 18, false, GroupBox3.get());
    bevelButton(*BevelButton1, "Tell The Time", 0);
    BevelButton1->OnAction = [this] { BevelButton1_Action(); };

    BevelButton2 = NewControl<BevelButton>("BevelButton2");
    place(*BevelButton2, 1032, 775, 112, 18, false, GroupBox3.get());
    bevelButton(*BevelButton2, "Size", 2);
    BevelButton2->OnAction = [this] { BevelButton2_Action(); };
    BevelButton2->OnOpen = [this] { BevelButton2_Open(); };

    MoviePlayer1 = NewControl<MoviePlayer>("MoviePlayer1");
    // Both movie players here start below the window's 800-pixel height, outside its visible area.
    place(*MoviePlayer1, 1038, 826, 100, 58, false);
    MoviePlayer1->SetController(2);
    MoviePlayer1->OnStop = [this] { MoviePlayer1_Stop(); };

    MoviePlayer2 = NewControl<MoviePlayer>("MoviePlayer2");
    MoviePlayer2->SetMovie(learnTime());
    place(*MoviePlayer2, 881, 809, 100, 100, false);
    MoviePlayer2->SetController(2);

    PTSTTBplayer = NewControl<MoviePlayer>("PTSTTBplayer");
    PTSTTBplayer->SetMovie(pressthespeakthetimebutton());
    place(*PTSTTBplayer, 693, 487, 100, 100, false);
    PTSTTBplayer->SetController(0);

    GroupBox2 = NewControl<GroupBox>("GroupBox2");
    place(*GroupBox2, 1152, 750, 120, 47, true);
    groupBox(*GroupBox2);

    CheckBox3 = NewControl<CheckBox>("CheckBox3");
    place(*CheckBox3, 1159, 755, 110, 20, true, GroupBox2.get());
    // Starts checked, matching the digital display that the 1400-wide design includes.
    checkBox(*CheckBox3, "Show Digit Clock", true);
    CheckBox3->OnAction = [this] { CheckBox3_Action(); };

    CheckBox2 = NewControl<CheckBox>("CheckBox2");
    place(*CheckBox2, 1159, 777, 110, 14, true, GroupBox2.get());
    checkBox(*CheckBox2, "Show 24hr Clock", false);
    CheckBox2->OnAction = [this] { CheckBox2_Action(); };

    NewTimeButtonLarge = NewControl<PushButton>("NewTimeButtonLarge");
    // NewTimeButtonLarge and Canvas4 overlap in the same way as the Speak pair in GroupBox1.
    place(*NewTimeButtonLarge, 1157, 754, 109, 37, true, GroupBox2.get());
    pushButton(*NewTimeButtonLarge, "New Time", false, false);
    NewTimeButtonLarge->OnAction = [this] { NewTimeButtonLarge_Action(); };

    Canvas4 = NewControl<Canvas>("Canvas4");
    place(*Canvas4, 1157, 755, 109, 36, true, GroupBox2.get());
    Canvas4->OnPaint = [this](Graphics& g) { Canvas4_Paint(g); };
}
