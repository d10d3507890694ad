/*
 * Tests window pieces one at a time: menus built from MenuItem trees and dispatched to handlers
 * registered by name, Timer modes, control actions and values, locked controls on resize,
 * transparency levels, and canvas repaints. Most tests build a Window, add controls or a menu bar,
 * drive them through public calls or QTest input, and check counters set by their actions. The
 * canvas tests follow a RefreshRect request through the next loop turn, checking which areas are
 * erased, which Paint events run and which pixels end up in the paint targets.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include "framework/Controls.h"
#include "framework/Graphics.h"
#include "framework/MenuBar.h"
#include "framework/PaintTarget.h"
#include "framework/Runtime.h"
#include "framework/Transparency.h"
#include "framework/Window.h"
#include "support/Watchdog.h"

namespace {
// Every sample item auto-enables, so an item with no handler registered under its name comes out
// disabled.
Ref<MenuItem> item(const std::string& name, const std::string& text, const std::string& shortcut = {})
{
    auto it = New<MenuItem>();
    it->SetName(name);
    it->SetText(text);
    it->SetAutoEnable(true);
    it->SetKeyboardShortcut(shortcut);
    return it;
}

// File > New (Cmd+N), File > More > Deep; Edit > Undo (no handler).
Ref<MenuBar> sampleBar()
{
    auto bar = New<MenuBar>();
    bar->Append(item("FileMenu", "&File"));
    bar->Child("FileMenu")->Append(item("FileNew", "New", "Cmd+N"));
    bar->Child("FileMenu")->Append(item("FileMore", "More"));
    bar->Child("FileMenu")->Child("FileMore")->Append(item("Deep", "Deep", "Cmd+-"));
    bar->Append(item("EditMenu", "Edit"));
    bar->Child("EditMenu")->Append(item("EditUndo", "Undo", "Cmd+Z"));
    return bar;
}

class MenuWindow : public Window {
public:
    MenuWindow() : Window("MenuWindow") {}
    int newCount = 0, deepCount = 0, enableCount = 0;
    bool fileDisabled = false;
    // With fileDisabled set, this disables the whole File menu whenever states are refreshed,
    // which the shortcut test relies on.
    void Event_EnableMenuItems() override
    {
        ++enableCount;
        if (fileDisabled)
            MenuBar()->Child("FileMenu")->SetEnabled(false);
    }
};
}

TEST(Menu, LookupFindsAnyDepthAndChildOnlyDirectChildren)
{
    auto bar = sampleBar();
    // Lookup searches the whole tree while Child sees only direct children, so Child finds Deep
    // only from FileMore.
    EXPECT_EQ(bar->Lookup("Deep")->Text(), "Deep");
    EXPECT_TRUE(bar->Child("Deep").IsNil());
    EXPECT_TRUE(bar->Child("FileMenu")->Child("Deep").IsNil());
    EXPECT_FALSE(bar->Child("FileMenu")->Child("FileMore")->Child("Deep").IsNil());
    // Item indexes are zero-based: File has two children, so index 1 is FileMore and index 2 is
    // nil.
    EXPECT_EQ(bar->Child("FileMenu")->Item(1)->Name(), "FileMore");
    EXPECT_TRUE(bar->Child("FileMenu")->Item(2).IsNil());
    EXPECT_TRUE(bar->Lookup("Nothing").IsNil());
}

TEST(Menu, ChosenItemAndShortcutCallTheHandlerRegisteredUnderItsName)
{
    MenuWindow window;
    window.SetMenuBar(sampleBar());
    window.AddMenuHandler("FileNew", [&] { return ++window.newCount > 0; });
    window.AddMenuHandler("Deep", [&] { return ++window.deepCount > 0; });
    window.Construct();
    window.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.Widget(), kHangMs)) << "the window never became active";

    EXPECT_TRUE(window.ChooseMenuItem("FileNew"));
    EXPECT_FALSE(window.ChooseMenuItem("EditUndo")) << "no handler";
    EXPECT_FALSE(window.MenuBar()->Lookup("EditUndo")->Enabled()) << "AutoEnable without a handler";
    EXPECT_EQ(window.newCount, 1);

    // Cmd shortcuts are sent with the Control modifier; N reaches FileNew and minus reaches Deep,
    // two levels down.
    QTest::keyClick(window.Widget(), Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(window.Widget(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(window.newCount, 2);
    EXPECT_EQ(window.deepCount, 1);

    // States are refreshed before the shortcut acts, so a menu disabled by the window is not reachable.
    window.fileDisabled = true;
    // With File disabled, neither the Cmd+N shortcut nor a choice of Deep, which sits under File,
    // may act, so both counts stay as they were.
    QTest::keyClick(window.Widget(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(window.ChooseMenuItem("Deep"));
    EXPECT_EQ(window.newCount, 2);
    EXPECT_EQ(window.deepCount, 1);
    // At least four of the choices and shortcuts above have refreshed the states through
    // Event_EnableMenuItems.
    EXPECT_GE(window.enableCount, 4);
}

TEST(Menu, OnlyTheActiveWindowOfTwoThatShowTheBarAnswersAChoice)
{
    auto bar = sampleBar();
    MenuWindow first, second;
    // Both windows share one bar and register FileNew; the second is shown last and so ends up
    // active.
    for (MenuWindow* window : {&first, &second}) {
        window->SetMenuBar(bar);
        window->AddMenuHandler("FileNew", [window] { return ++window->newCount > 0; });
        window->Construct();
        window->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window->Widget(), kHangMs)) << "the window never became active";
    }
    QAction* action = bar->Lookup("FileNew")->Action();
    action->trigger();
    EXPECT_EQ(first.newCount, 0);
    EXPECT_EQ(second.newCount, 1);

    first.Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(first.Widget(), kHangMs)) << "the window never became active";
    action->trigger();
    EXPECT_EQ(first.newCount, 1);
    EXPECT_EQ(second.newCount, 1);
}

TEST(Menu, ChoosingACheckedItemLeavesItsMarkToTheProgram)
{
    auto bar = sampleBar();
    auto item = bar->Lookup("FileNew");
    item->SetChecked(true);
    // Both the QAction's checked state and the item's stay true after the trigger, leaving any
    // change of mark to the program.
    item->Action()->trigger();
    EXPECT_TRUE(item->Action()->isChecked());
    EXPECT_TRUE(item->Checked());
}

TEST(Timer, ModesAndPeriods)
{
    Window window("TimerWindow");
    Timer timer(window, "Timer1");
    int fired = 0;
    timer.OnAction = [&] { ++fired; };
    timer.SetPeriod(250);
    EXPECT_EQ(timer.Period(), 250);

    // Mode 1 fires once: after one Fire it has turned itself back to mode 0.
    timer.SetMode(1);
    timer.Fire();
    EXPECT_EQ(timer.Mode(), 0) << "a one-shot timer turns itself off when it fires";

    timer.SetMode(2);
    timer.Fire();
    timer.Fire();
    EXPECT_EQ(timer.Mode(), 2);
    EXPECT_EQ(fired, 3);

    // A real run on the loop: a 1 ms one-shot fires once and a timer turned off never does, however
    // many of their periods pass before a later one-shot ends the wait.
    Timer once(window, "Once"), off(window, "Off"), last(window, "Last");
    int onceFired = 0, offFired = 0, lastFired = 0;
    once.OnAction = [&] { ++onceFired; };
    off.OnAction = [&] { ++offFired; };
    last.OnAction = [&] { ++lastFired; };
    once.SetPeriod(1);
    once.SetMode(1);
    off.SetPeriod(1);
    off.SetMode(2);
    // Turned on and straight off again before any loop turn, so it must never fire.
    off.SetMode(0);
    last.SetPeriod(30);
    last.SetMode(1);
    // The wait lasts until the 30 ms one-shot fires, long enough for many 1 ms periods to pass.
    EXPECT_TRUE(QTest::qWaitFor([&] { return lastFired == 1; }, kHangMs)) << "the 30 ms one-shot never fired";
    EXPECT_EQ(onceFired, 1);
    EXPECT_EQ(once.Mode(), 0);
    EXPECT_EQ(offFired, 0);
}

TEST(Controls, PushActsWhileHiddenButNotWhileDisabled)
{
    Window window("ButtonWindow");
    PushButton button(window, "Button");
    int pushed = 0;
    button.OnAction = [&] { ++pushed; };
    struct Case {
        const char* name;
        bool visible, enabled;
        int expected;
    } cases[] = {{"visible, enabled", true, true, 1}, {"hidden, enabled", false, true, 1}, {"disabled", true, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pushed = 0;
        button.SetVisible(c.visible);
        button.SetEnabled(c.enabled);
        button.Push();
        EXPECT_EQ(pushed, c.expected);
    }
}

TEST(Controls, ValuesSetFromCodeRaiseNoEvent)
{
    Window window("CheckWindow");
    CheckBox box(window, "Check");
    BevelButton popup(window, "Popup");
    int events = 0;
    box.OnAction = popup.OnAction = [&] { ++events; };
    popup.SetHasMenu(2);
    popup.AddRow("50%");
    popup.AddRow("75%");
    // Values set from code raise no Action; only Click and Choose, below, count as user acts.
    box.SetValue(true);
    popup.SetMenuValue(1);
    EXPECT_EQ(events, 0);
    box.Click();
    popup.Choose(0);
    EXPECT_EQ(events, 2);
    EXPECT_FALSE(box.Value());
    EXPECT_EQ(popup.MenuValue(), 0);
    EXPECT_EQ(popup.List(1), "75%");
}

TEST(Controls, WindowTableMovesLockedControlsAndTheirContents)
{
    Window window("LockWindow2");
    window.SetWidth(1400);
    window.SetHeight(800);
    auto group = window.NewControl<GroupBox>("Group");
    // The group sits near the bottom-right corner: 1028 + 120 = 1148 of 1400 wide and 750 + 47 =
    // 797 of 800 high.
    group->SetBounds(1028, 750, 120, 47);
    group->SetLocks(false, false, true, true);
    auto inside = window.NewControl<PushButton>("Inside");
    inside->SetBounds(1032, 754, 112, 18);
    // Once parented to the group, the button moves with it even though it has no locks of its own.
    inside->SetParentControl(group.get());
    auto free = window.NewControl<Canvas>("Free");
    free->SetBounds(0, 0, 750, 750);

    // The window shrinks by 350 wide and 195 high. The locked group moves from 1028,750 to 678,555
    // and its button from 1032,754 to 682,559, while the unlocked canvas keeps its place and
    // width.
    window.SetWidth(1050);
    window.SetHeight(605);
    EXPECT_EQ(group->Left(), 678);
    EXPECT_EQ(group->Top(), 555);
    EXPECT_EQ(inside->Left(), 682);
    EXPECT_EQ(inside->Top(), 559);
    EXPECT_EQ(free->Left(), 0);
    EXPECT_EQ(free->Width(), 750);
    EXPECT_EQ(window.ControlNamed("Inside"), Ref<Control>(inside));
}

TEST(Transparency, LevelsAreClampedAndSetTheOpacity)
{
    Window window("FadeWindow");
    struct Case {
        int level, kept;
        double opacity;
    } cases[] = {{-5, 0, 1.0}, {0, 0, 1.0}, {128, 128, 1.0 - 128 / 255.0}, {255, 255, 0.0}, {300, 255, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_TRUE(MakeTransparentMBS(window));
        EXPECT_TRUE(SetTransparencyMBS(window, c.level));
        EXPECT_EQ(window.TransparencyLevel(), c.kept);
        EXPECT_NEAR(window.Widget()->windowOpacity(), c.opacity, 0.01);
    }
}

TEST(Canvas, RequestedRepaintErasesThenRaisesPaint)
{
    Window window("PaintWindow");
    window.SetWidth(200);
    window.SetHeight(100);
    auto canvas = window.NewControl<Canvas>("Canvas1");
    canvas->SetBounds(10, 10, 50, 50);
    auto away = window.NewControl<Canvas>("Away");
    away->SetBounds(150, 50, 20, 20);
    int paints = 0, awayPaints = 0;
    canvas->OnPaint = [&](Graphics& g) {
        ++paints;
        g.SetForeColor(Color(0xff0000));
        g.FillRect(0, 0, 10, 10);
    };
    away->OnPaint = [&](Graphics&) { ++awayPaints; };
    // Blue is drawn straight into the canvas's target outside any Paint, to show later whether the
    // refresh erased it.
    canvas->Graphics()->SetForeColor(Color(0x0000ff));
    canvas->Graphics()->FillRect(40, 40, 10, 10);

    // Two requests for the same area before the loop runs give one repaint; the canvas at 10,10 is
    // inside the area and Away at 150,50 is not.
    window.RefreshRect(0, 0, 100, 100, true);
    window.RefreshRect(0, 0, 100, 100, true);
    EXPECT_EQ(paints, 0) << "scheduled, not run inside the call";
    DoEvents();
    EXPECT_EQ(paints, 1) << "two requests, one repaint";
    EXPECT_EQ(awayPaints, 0) << "outside the area";
    const QImage& pixels = canvas->Target().image();
    EXPECT_EQ(pixels.pixelColor(5, 5), QColor(Qt::red));
    // Pixel 45,45 held the blue square; alpha 0 shows the whole canvas was erased before Paint
    // drew only its red 10x10 corner.
    EXPECT_EQ(pixels.pixelColor(45, 45).alpha(), 0) << "erased before Paint";

    // An area that only touches the canvas erases just the part it covers.
    canvas->Graphics()->SetForeColor(Color(0x0000ff));
    canvas->Graphics()->FillRect(40, 40, 10, 10);
    // The area ends at y 15, so it reaches only window rows 10 to 14 of the canvas, its own rows 0
    // to 4; the blue at 45,45 lies outside that strip and survives.
    window.RefreshRect(0, 0, 100, 15, true);
    DoEvents();
    EXPECT_EQ(canvas->Target().image().pixelColor(45, 45), QColor(Qt::blue));
    EXPECT_EQ(paints, 2);
}

// The frame flash refreshes exactly its canvases' rectangles: only they are erased and painted.
TEST(Canvas, AnAreaThatCanvasesCoverWholeRaisesNoWindowPaint)
{
    struct PaintCountingWindow : Window {
        PaintCountingWindow() : Window("PaintWindow") {}
        void Event_Paint(Graphics& g) override
        {
            ++paints;
            g.SetForeColor(Color(0x00ff00));
            g.FillRect(0, 0, 20, 20);
        }
        int paints = 0;
    } window;
    window.SetWidth(200);
    window.SetHeight(100);
    auto left = window.NewControl<Canvas>("Left");
    left->SetBounds(10, 10, 50, 50);
    auto right = window.NewControl<Canvas>("Right");
    right->SetBounds(60, 10, 50, 50);
    const struct {
        const char* name;
        QRect area;
        int windowPaints;
    } cases[] = {
        {"one canvas", {10, 10, 50, 50}, 0},
        {"two canvases side by side", {20, 20, 80, 30}, 0},
        {"reaching beyond them", {5, 10, 50, 50}, 1},
        {"away from them", {150, 50, 10, 10}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A full refresh run to completion first clears any request left from the previous case,
        // so paints counts only this case's repaint.
        window.Refresh();
        window.RunPendingRepaints();
        window.paints = 0;
        // A blue mark at window point 15,15, which the Left canvas covers; only a window Paint
        // turns it green again.
        window.Target().painter().fillRect(15, 15, 1, 1, Qt::blue);
        window.RefreshRect(c.area.x(), c.area.y(), c.area.width(), c.area.height(), true);
        window.RunPendingRepaints();
        EXPECT_EQ(window.paints, c.windowPaints);
        EXPECT_EQ(window.Target().image().pixelColor(15, 15), c.windowPaints ? QColor(Qt::green) : QColor(Qt::blue))
            << "the window's pixels are erased and painted again only with its Paint";
    }
}

// The frame flash mostly draws the frames it drew last time; the screen is repainted only for a change.
TEST(Canvas, ARepaintThatLeavesThePixelsAsTheyWereIsNotShownAgain)
{
    Window window("PaintWindow");
    window.SetWidth(100);
    window.SetHeight(100);
    auto canvas = window.NewControl<Canvas>("Canvas1");
    canvas->SetBounds(10, 10, 50, 50);
    Color colour(0xff0000);
    canvas->OnPaint = [&](Graphics& g) {
        g.SetForeColor(colour);
        g.DrawRoundRect(2, 2, 40, 40, 4, 4);
    };
    window.Construct();
    window.Show();
    DoEvents();
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            // Counts only real Paint events on the canvas widget and lets every event through.
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    canvas->Widget()->installEventFilter(&counter);
    const struct {
        const char* name;
        Color colour;
        bool shown;
    } cases[] = {{"red", Color(0xff0000), true}, {"red again", Color(0xff0000), false}, {"grey", Color(0xb1b1b1), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        colour = c.colour;
        counter.paints = 0;
        window.RefreshRect(10, 10, 50, 50, true);
        DoEvents();
        EXPECT_EQ(counter.paints > 0, c.shown);
    }
}
