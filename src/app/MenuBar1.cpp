/*
 * Builds the program's menu bar from three tables of rows, for the Edit, Time and View menus, and
 * keeps the one bar in a function-local slot. MenuBar1 builds and stores it on its first call and
 * returns the stored bar after that; MenuBar1Exit empties the slot, so the next call builds a new
 * one. Each row names its parent by a path of names from the bar, and build appends rows in table
 * order, so a menu's row must come before the rows under it.
 */
#include "app/MenuBar1.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "framework/Picture.h"
#include "media/Assets.h"

namespace {
Ref<class MenuBar1>& implicitInstance()
{
    // A function-local static, created on first use and shared by MenuBar1 and MenuBar1Exit.
    static Ref<class MenuBar1> instance;
    return instance;
}

struct ItemRow {
    std::vector<std::string> path; ///< names from the bar down to the parent; empty for a title
    const char* name;
    const char* text;
    const char* shortcut; ///< nullptr leaves the shortcut untouched; "" sets it empty
    // Called when the row is built to get the item's picture; nullptr leaves the item with no
    // icon.
    Ref<Picture> (*icon)();
};

// The parent is looked up afresh for every item, by name among direct children along its path.
void build(MenuItem& bar, std::initializer_list<ItemRow> rows)
{
    for (const ItemRow& row : rows) {
        auto item = New<MenuItem>();
        item->SetName(row.name);
        item->SetAutoEnable(true);
        item->SetText(row.text);
        if (row.shortcut)
            item->SetKeyboardShortcut(row.shortcut);
        if (row.icon)
            item->SetIcon(row.icon());
        // The walk starts at the bar: a path of {"TimeMenu", "TimeDisplay"} goes bar, then
        // TimeMenu, then TimeDisplay, and the item is appended there.
        Ref<MenuItem> parent = bar.shared_from_this();
        for (const std::string& name : row.path)
            parent = parent->Child(name);
        parent->Append(item); // a missing parent raises the nil-object failure
    }
}
}

// The three tables run in this order, so the bar's menus come out as Edit, Time, View.
void MenuBar1::Constructor()
{
    Untitled1();
    Untitled2();
    Untitled4();
}

void MenuBar1::Untitled1()
{
    // Rows with "-" as text are separators, given their own names like any other item.
    build(*this, {
        {{}, "EditMenu", "&Edit", "", nullptr},
        {{"EditMenu"}, "EditUndo", "Undo", "Cmd+Z", nullptr},
        {{"EditMenu"}, "UntitledMenu0", "-", nullptr, nullptr},
        {{"EditMenu"}, "EditCut", "Cut", "Cmd+X", nullptr},
        {{"EditMenu"}, "EditCopy", "Copy", "Cmd+C", nullptr},
        {{"EditMenu"}, "EditPaste", "Paste", "Cmd+V", nullptr},
        {{"EditMenu"}, "EditClear", "Clear", "", nullptr},
    });
}

void MenuBar1::Untitled2()
{
    build(*this, {
        {{}, "TimeMenu", "Time", "", nullptr},
        {{"TimeMenu"}, "TimeDisplay", "Display", nullptr, nullptr},
        {{"TimeMenu", "TimeDisplay"}, "DisplayTimeofDayTOD", "Time of Day (T.O.D)", "Cmd+M", nullptr},
        {{"TimeMenu", "TimeDisplay"}, "DisplayTellTheTime", "Tell The Time", "Cmd+T", nullptr},
        {{"TimeMenu"}, "TimeClock", "Digital Clock", nullptr, nullptr},
        {{"TimeMenu", "TimeClock"}, "twelvehr", "12hr", "", nullptr},
        {{"TimeMenu", "TimeClock"}, "twentyfourhr", "24hr", "", nullptr},
        {{"TimeMenu"}, "TimeAnalogueClock", "Analogue Clock", nullptr, nullptr},
        {{"TimeMenu", "TimeAnalogueClock"}, "AnalogueClockNormal", "Normal", "Cmd+A", nullptr},
        {{"TimeMenu", "TimeAnalogueClock"}, "AnalogueClockRoman", "Roman", "Cmd+R", nullptr},
        {{"TimeMenu"}, "UntitledSeparator0", "-", nullptr, nullptr},
        {{"TimeMenu"}, "TimeNewTime", "New Time", "Cmd+N", nullptr},
        {{"TimeMenu"}, "TimeSpeakTheTime", "Speak The Time", "Cmd+S", nullptr},
    });
}

void MenuBar1::Untitled4()
{
    build(*this, {
        {{}, "ViewMenu", "View", "", nullptr},
        {{"ViewMenu"}, "View100pc", "100%", "Cmd+4", pc16px2},
        {{"ViewMenu"}, "View75pc", "75%", "Cmd+3", pc16px1},
        {{"ViewMenu"}, "View50pc", "50%", "Cmd+2", pc16px},
        {{"ViewMenu"}, "UntitledSeparator", "-", nullptr, nullptr},
        {{"ViewMenu"}, "ViewHideDigital", "Hide Digital", "Cmd+D", nullptr},
        {{"ViewMenu"}, "ViewInterface", "Interface...", nullptr, nullptr},
        {{"ViewMenu", "ViewInterface"}, "InterfaceMore", "More Complex", "Cmd+=", nullptr},
        {{"ViewMenu", "ViewInterface"}, "InterfaceLess", "Less Complex", "Cmd+-", nullptr},
    });
}

Ref<class MenuBar1> MenuBar1()
{
    Ref<class MenuBar1>& instance = implicitInstance();
    if (!instance) {
        auto bar = New<class MenuBar1>();
        // Constructor runs before the bar is stored, so no caller can get a bar whose menus are
        // only partly built.
        bar->Constructor();
        instance = bar; // only once built: a failed build leaves the slot empty
    }
    return instance;
}

// Dropping the slot's reference lets the next MenuBar1 call build a new bar.
void MenuBar1Exit() { implicitInstance().Reset(); }
