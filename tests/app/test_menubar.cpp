/*
 * Tests the shared menu bar against kRows, a table of every item in build order, both in the
 * MenuItem model and in the Qt menus as drawn. MainWindowMenusTest shows the main window, waits
 * until it is active, and drives the menus with the keyboard through walkTo. The tests check that
 * the tree is shared, each row's text, keys, icon and handler, and that each handled item runs
 * from its menu and its keys. They also check that Digital Clock opens only while the digital
 * display is shown, and that a missing icon file leaves no icon.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <algorithm>
#include <functional>

#include "app/MenuBar1.h"
#include "clock/Window1.h"
#include "framework/Picture.h"
#include "support/ProgramFixture.h"
#include "support/Watchdog.h"

using MenuBarTest = ProgramFixture;

namespace {
// The bar as a person meets it, in the order the items are built (depth first).
struct Row {
    const char* parent; ///< nullptr for a menu title on the bar
    // Index of the item within its parent menu, or on the bar, as Item(position) finds it.
    int position;
    const char* name;
    const char* text;
    // Written with Cmd+ as in the model; linuxKeys turns it into the keys actually pressed, and an
    // empty string means no keys.
    const char* shortcut;
    // Whether the item carries an icon picture.
    bool icon;
    bool handled; ///< the main window registers a handler for it
};

// Rows are in depth-first order, the order collect and forEachItem walk, so kRows[i] lines up with
// the i-th item either walk meets; a separator's text is "-".
const Row kRows[] = {
    {nullptr, 0, "EditMenu", "&Edit", "", false, false},
    {"EditMenu", 0, "EditUndo", "Undo", "Cmd+Z", false, false},
    {"EditMenu", 1, "UntitledMenu0", "-", "", false, false},
    {"EditMenu", 2, "EditCut", "Cut", "Cmd+X", false, false},
    {"EditMenu", 3, "EditCopy", "Copy", "Cmd+C", false, false},
    {"EditMenu", 4, "EditPaste", "Paste", "Cmd+V", false, false},
    {"EditMenu", 5, "EditClear", "Clear", "", false, false},
    {nullptr, 1, "TimeMenu", "Time", "", false, false},
    {"TimeMenu", 0, "TimeDisplay", "Display", "", false, false},
    {"TimeDisplay", 0, "DisplayTimeofDayTOD", "Time of Day (T.O.D)", "Cmd+M", false, true},
    {"TimeDisplay", 1, "DisplayTellTheTime", "Tell The Time", "Cmd+T", false, true},
    {"TimeMenu", 1, "TimeClock", "Digital Clock", "", false, false},
    {"TimeClock", 0, "twelvehr", "12hr", "", false, true},
    {"TimeClock", 1, "twentyfourhr", "24hr", "", false, true},
    {"TimeMenu", 2, "TimeAnalogueClock", "Analogue Clock", "", false, false},
    {"TimeAnalogueClock", 0, "AnalogueClockNormal", "Normal", "Cmd+A", false, true},
    {"TimeAnalogueClock", 1, "AnalogueClockRoman", "Roman", "Cmd+R", false, true},
    {"TimeMenu", 3, "UntitledSeparator0", "-", "", false, false},
    {"TimeMenu", 4, "TimeNewTime", "New Time", "Cmd+N", false, true},
    {"TimeMenu", 5, "TimeSpeakTheTime", "Speak The Time", "Cmd+S", false, true},
    {nullptr, 2, "ViewMenu", "View", "", false, false},
    {"ViewMenu", 0, "View100pc", "100%", "Cmd+4", true, true},
    {"ViewMenu", 1, "View75pc", "75%", "Cmd+3", true, true},
    {"ViewMenu", 2, "View50pc", "50%", "Cmd+2", true, true},
    {"ViewMenu", 3, "UntitledSeparator", "-", "", false, false},
    {"ViewMenu", 4, "ViewHideDigital", "Hide Digital", "Cmd+D", false, true},
    {"ViewMenu", 5, "ViewInterface", "Interface...", "", false, false},
    {"ViewInterface", 0, "InterfaceMore", "More Complex", "Cmd+=", false, true},
    {"ViewInterface", 1, "InterfaceLess", "Less Complex", "Cmd+-", false, true},
};

const Row& rowNamed(const std::string& name)
{
    // Called only with parent names from kRows, and each of them is some row's name, so the search
    // finds a row.
    return *std::find_if(std::begin(kRows), std::end(kRows), [&](const Row& row) { return row.name == name; });
}

bool hasChildren(const Row& row)
{
    // Compared as strings because parent and name are separate char pointers; child.parent is
    // checked first because bar titles have none.
    return std::any_of(std::begin(kRows), std::end(kRows),
                       [&](const Row& child) { return child.parent && child.parent == std::string(row.name); });
}

// The keys a person presses on Linux, where Cmd is the Ctrl key.
QString linuxKeys(const char* shortcut)
{
    // A row with no shortcut gives an empty string, which matches the empty part after the tab in
    // the drawn text.
    return QString::fromLatin1(shortcut).replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"));
}

void forEachItem(MenuItem& item, const std::function<void(MenuItem&)>& visit)
{
    // Visits an item before its children, the same depth-first order as kRows.
    for (int i = 0; i < item.Count(); ++i) {
        visit(*item.Item(i));
        forEachItem(*item.Item(i), visit);
    }
}

/// One entry of the real Qt menus, as drawn.
struct Shown {
    QString parent; ///< the text of the menu it is in; empty on the bar
    int position;
    QAction* action;
};

void closeMenus()
{
    // Closes the innermost open popup on each pass. The menus here nest two deep, and five passes
    // keep a popup that stays open from holding the loop.
    for (int i = 0; i < 5 && QApplication::activePopupWidget(); ++i)
        QApplication::activePopupWidget()->close();
}

void collect(const QString& parent, const QList<QAction*>& actions, std::vector<Shown>& out)
{
    // Records each action at its index and descends into its menu at once, keyed by that action's
    // text, so the result comes out in kRows's order.
    for (int i = 0; i < actions.size(); ++i) {
        out.push_back({parent, i, actions[i]});
        if (QMenu* menu = actions[i]->menu())
            collect(actions[i]->text(), menu->actions(), out);
    }
}

/// The main window, shown and active, as a person finds it after the hand-over.
class MainWindowMenusTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        CreateApp();
        window = Window1();
        // The clock's ticks have nothing to do with the menus; they stay still while the test waits.
        window->Timer1->SetMode(0);
        window->Timer3->SetMode(0);
        // Menus and shortcuts act only in an active window; if it is not active after kHangMs, the
        // setup fails.
        window->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window->Widget(), kHangMs)) << "the window never became active";
    }
    void TearDown() override
    {
        // Menus left open by a failed check are closed before the fixture tears the program down.
        closeMenus();
        ProgramFixture::TearDown();
    }

    // The Qt bar that WindowMenus set on the frame, reached through the window's widget as a
    // QMainWindow.
    QMenuBar* bar() const { return static_cast<QMainWindow*>(window->Widget())->menuBar(); }

    /// Opens the item's menus from the bar with the keyboard, as a person walks them, and leaves the
    /// menu that holds the item open with the item current. Returns that menu.
    QMenu* walkTo(const std::string& name)
    {
        // Collects the item and its ancestors, outermost first; the bar itself is left out, being
        // the one item with no parent.
        std::vector<MenuItem*> path;
        for (MenuItem* it = window->MenuBar()->Lookup(name).get(); it->ParentItem(); it = it->ParentItem())
            path.insert(path.begin(), it);
        // Activating a title on the bar opens its menu, and the opening's aboutToShow refreshes
        // the enabled states.
        bar()->setActiveAction(path.front()->Action());
        QMenu* menu = path.front()->SubMenu();
        for (size_t i = 1; i < path.size(); ++i) {
            EXPECT_TRUE(menu->isVisible()) << path[i - 1]->Name() << " did not open";
            // Highlights the next item on the path; Right then opens its submenu, which stays
            // closed if that item is disabled.
            menu->setActiveAction(path[i]->Action());
            // The last item on the path is only highlighted, so the caller can choose it with
            // Return.
            if (i + 1 < path.size()) {
                QTest::keyClick(menu, Qt::Key_Right);
                menu = path[i]->SubMenu();
            }
        }
        // For EditCut, for example, the path is EditMenu then EditCut, and the Edit menu comes
        // back with Cut current.
        return menu;
    }

    Ref<class Window1> window;
};
}

TEST_F(MenuBarTest, OneSharedBarBuiltWithoutMarks)
{
    auto bar = MenuBar1();
    // Two calls give the same object: every window shares one tree.
    EXPECT_EQ(MenuBar1(), bar);
    // Three titles on the bar: Edit, Time and View.
    EXPECT_EQ(bar->Count(), 3);
    // A freshly built tree has no check marks at all.
    forEachItem(*bar, [](MenuItem& item) { EXPECT_FALSE(item.Checked()) << item.Name(); });
}

TEST_F(MainWindowMenusTest, TheRealMenusShowTheTableRowByRow)
{
    auto model = window->MenuBar();
    // The main window shows the very tree that MenuBar1 returns.
    ASSERT_EQ(model, MenuBar1());
    std::vector<Shown> shown;
    // Walks the drawn Qt actions from the bar down, in the same depth-first order as kRows.
    collect(QString(), bar()->actions(), shown);
    // The drawn menus and the model both hold one entry per row, so index i matches across all
    // three below.
    ASSERT_EQ(shown.size(), std::size(kRows));
    int modelItems = 0;
    forEachItem(*model, [&](MenuItem&) { ++modelItems; });
    EXPECT_EQ(modelItems, static_cast<int>(std::size(kRows)));

    for (size_t i = 0; i < std::size(kRows); ++i) {
        const Row& row = kRows[i];
        SCOPED_TRACE(row.name);
        // Bar titles are looked up on the bar itself, and other rows through their parent's name.
        Ref<MenuItem> parent = row.parent ? model->Lookup(row.parent) : Ref<MenuItem>(model);
        Ref<MenuItem> item = parent->Item(row.position);
        ASSERT_FALSE(item.IsNil());
        EXPECT_EQ(item->Name(), row.name);
        EXPECT_EQ(item->Text(), row.text);
        EXPECT_EQ(item->KeyboardShortcut(), row.shortcut);
        EXPECT_EQ(!item->Icon().IsNil(), row.icon);
        EXPECT_TRUE(item->AutoEnable());
        // Only the rows marked handled have a handler that the main window registered.
        EXPECT_EQ(window->HasMenuHandler(row.name), row.handled);

        const Shown& real = shown[i];
        const bool separator = row.text == std::string("-");
        // A drawn entry's parent is its menu's text, so the Edit rows compare with "&Edit",
        // mnemonic marker included.
        EXPECT_EQ(real.parent, row.parent ? QString::fromLatin1(rowNamed(row.parent).text) : QString());
        EXPECT_EQ(real.position, row.position);
        EXPECT_EQ(real.action, item->Action()) << "the item's own action is the one shown";
        EXPECT_EQ(real.action->isSeparator(), separator);
        // The action text holds the label, a tab and the shortcut as drawn; value() gives an empty
        // string when a part is absent.
        const QStringList parts = real.action->text().split(QLatin1Char('\t'));
        // A separator's action shows no text, even though the model's text is "-".
        EXPECT_EQ(parts.value(0), separator ? QString() : QString::fromLatin1(row.text));
        EXPECT_EQ(parts.value(1), linuxKeys(row.shortcut));
        // Only items that have children carry a Qt submenu.
        EXPECT_EQ(real.action->menu() != nullptr, hasChildren(row));
        EXPECT_EQ(!real.action->icon().isNull(), row.icon);
        // Check marks and enabled states in the drawn actions follow the model items.
        EXPECT_EQ(real.action->isChecked(), item->Checked());
        EXPECT_EQ(real.action->isEnabled(), item->Enabled());
    }
}

TEST_F(MainWindowMenusTest, EachHandledItemRunsFromTheRealMenusAndFromItsKeys)
{
    // Each handler records its row's name and returns true, so the test sees which item a menu
    // choice or key reached.
    std::vector<std::string> chosen;
    for (const Row& row : kRows)
        if (row.handled)
            window->AddMenuHandler(row.name, [&chosen, name = row.name] {
                chosen.push_back(name);
                return true;
            });
    window->displayDigital = true; // so 12hr and 24hr are offered
    int handled = 0, typed = 0;
    for (const Row& row : kRows) {
        if (!row.handled)
            continue;
        SCOPED_TRACE(row.name);
        ++handled;
        // Of More and Less Complex only the interface not in use is offered.
        window->HasComplexInterface = row.name == std::string("InterfaceMore");

        // Cleared for each row, so a choice that reaches two handlers, or none, shows up as a
        // mismatch.
        chosen.clear();
        QMenu* menu = walkTo(row.name);
        ASSERT_TRUE(menu->isVisible());
        ASSERT_TRUE(window->MenuBar()->Lookup(row.name)->Action()->isEnabled());
        // Return chooses the current item, whose triggered signal reaches ChooseMenuItem because
        // this window is the active one.
        QTest::keyClick(menu, Qt::Key_Return);
        EXPECT_EQ(chosen, std::vector<std::string>{row.name});
        EXPECT_FALSE(menu->isVisible()) << "the choice closes the menus";

        // Rows with an empty shortcut are tried from the menus only.
        if (*row.shortcut) {
            ++typed;
            chosen.clear();
            // Typed at the window, where WindowMenus put its QShortcuts, and not at a menu.
            QTest::keySequence(window->Widget(), QKeySequence(linuxKeys(row.shortcut)));
            EXPECT_EQ(chosen, std::vector<std::string>{row.name});
        }
    }
    // 14 rows are handled and 12 of them have keys; twelvehr and twentyfourhr have none.
    EXPECT_EQ(handled, 14);
    EXPECT_EQ(typed, 12);
}

TEST_F(MainWindowMenusTest, DigitalClockOpensOnlyWhileTheDigitalDisplayIsShown)
{
    // Hidden, shown, then hidden again, so the check sees the state change both ways between
    // openings.
    for (bool displayDigital : {false, true, false}) {
        SCOPED_TRACE(displayDigital ? "shown" : "hidden");
        window->displayDigital = displayDigital;
        // walkTo leaves the Time menu open with Digital Clock current; its enabled state was
        // refreshed as that menu opened.
        QMenu* time = walkTo("TimeClock");
        ASSERT_TRUE(time->isVisible());
        EXPECT_EQ(window->TimeClock()->Action()->isEnabled(), displayDigital);
        // Right opens the submenu only while its item is enabled.
        QTest::keyClick(time, Qt::Key_Right);
        EXPECT_EQ(window->TimeClock()->SubMenu()->isVisible(), displayDigital);
        // Closed on each pass, so the next walk opens the Time menu afresh and refreshes its
        // states.
        closeMenus();
    }
}

TEST_F(MenuBarTest, MissingIconLeavesTheItemWithoutOne)
{
    // Only these two icon files are given, so View75pc has no icon file to load.
    MakeResourcesCopy({"100pc16px.jpg", "50pc16px.jpg"});
    auto bar = MenuBar1();
    auto item = bar->Lookup("View75pc");
    EXPECT_TRUE(item->Icon().IsNil());
    EXPECT_EQ(item->Text(), "75%");
    EXPECT_EQ(item->KeyboardShortcut(), "Cmd+3");
    // The item keeps its second place in the View menu even without its icon.
    EXPECT_EQ(bar->Child("ViewMenu")->Item(1), item);
    EXPECT_FALSE(bar->Lookup("View50pc")->Icon().IsNil());
    // A missing icon shows no message.
    EXPECT_TRUE(messages.empty());
}
