#include <gtest/gtest.h>

#include <functional>

#include "app/MenuBar1.h"
#include "framework/Picture.h"
#include "support/ProgramFixture.h"

using MenuBarTest = ProgramFixture;

namespace {
void forEachItem(MenuItem& item, const std::function<void(MenuItem&)>& visit)
{
    for (int i = 0; i < item.Count(); ++i) {
        visit(*item.Item(i));
        forEachItem(*item.Item(i), visit);
    }
}
}

TEST_F(MenuBarTest, OneSharedBarWithItsItemsInTableOrder)
{
    auto bar = MenuBar1();
    EXPECT_EQ(MenuBar1(), bar);
    std::vector<std::string> names;
    forEachItem(*bar, [&](MenuItem& item) {
        names.push_back(item.Name());
        EXPECT_FALSE(item.Checked()) << item.Name();
        EXPECT_TRUE(item.AutoEnable()) << item.Name();
    });
    const std::vector<std::string> expected = {
        "EditMenu", "EditUndo", "UntitledMenu0", "EditCut", "EditCopy", "EditPaste", "EditClear",
        "TimeMenu", "TimeDisplay", "DisplayTimeofDayTOD", "DisplayTellTheTime", "TimeClock", "twelvehr",
        "twentyfourhr", "TimeAnalogueClock", "AnalogueClockNormal", "AnalogueClockRoman", "UntitledSeparator0",
        "TimeNewTime", "TimeSpeakTheTime", "ViewMenu", "View100pc", "View75pc", "View50pc", "UntitledSeparator",
        "ViewHideDigital", "ViewInterface", "InterfaceMore", "InterfaceLess"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(bar->Count(), 3);

    auto view = bar->Child("ViewMenu");
    const char* byPosition[] = {"View100pc", "View75pc", "View50pc", "UntitledSeparator", "ViewHideDigital",
                                "ViewInterface"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(view->Item(i)->Name(), byPosition[i]);
    EXPECT_EQ(bar->Lookup("InterfaceLess")->Text(), "Less Complex");
    EXPECT_EQ(bar->Lookup("twentyfourhr")->Text(), "24hr");
}

TEST_F(MenuBarTest, TextsShortcutsAndIcons)
{
    auto bar = MenuBar1();
    struct Case {
        const char* name;
        const char* text;
        const char* shortcut;
        bool icon;
    } cases[] = {{"EditMenu", "&Edit", "", false},
                 {"EditUndo", "Undo", "Cmd+Z", false},
                 {"EditClear", "Clear", "", false},
                 {"UntitledMenu0", "-", "", false},
                 {"DisplayTimeofDayTOD", "Time of Day (T.O.D)", "Cmd+M", false},
                 {"TimeClock", "Digital Clock", "", false},
                 {"twelvehr", "12hr", "", false},
                 {"AnalogueClockRoman", "Roman", "Cmd+R", false},
                 {"TimeSpeakTheTime", "Speak The Time", "Cmd+S", false},
                 {"View100pc", "100%", "Cmd+4", true},
                 {"View75pc", "75%", "Cmd+3", true},
                 {"View50pc", "50%", "Cmd+2", true},
                 {"ViewHideDigital", "Hide Digital", "Cmd+D", false},
                 {"ViewInterface", "Interface...", "", false},
                 {"InterfaceMore", "More Complex", "Cmd+=", false},
                 {"InterfaceLess", "Less Complex", "Cmd+-", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto item = bar->Lookup(c.name);
        ASSERT_FALSE(item.IsNil());
        EXPECT_EQ(item->Text(), c.text);
        EXPECT_EQ(item->KeyboardShortcut(), c.shortcut);
        EXPECT_EQ(!item->Icon().IsNil(), c.icon);
    }
    EXPECT_EQ(bar->Lookup("View50pc")->Icon()->Width(), 16);
}

TEST_F(MenuBarTest, MissingIconLeavesTheItemWithoutOne)
{
    MakeResourcesCopy({"100pc16px.jpg", "50pc16px.jpg"});
    auto bar = MenuBar1();
    auto item = bar->Lookup("View75pc");
    EXPECT_TRUE(item->Icon().IsNil());
    EXPECT_EQ(item->Text(), "75%");
    EXPECT_EQ(item->KeyboardShortcut(), "Cmd+3");
    EXPECT_EQ(bar->Child("ViewMenu")->Item(1), item);
    EXPECT_FALSE(bar->Lookup("View50pc")->Icon().IsNil());
    EXPECT_TRUE(messages.empty());
}
