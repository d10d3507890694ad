/*
 * Checks the interface switch. ChangeInterface shows one of two sets of controls, resizes the mode
 * button and repaints only the three group-box canvases. It changes neither the
 * HasComplexInterface flag nor any control's enabled state. The InterfaceLess and InterfaceMore
 * menu commands do set the flag and move the check marks. A fixed text built from the visible
 * controls lets each layout be compared in one check.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "clock/Window1.h"
#include "support/ProgramFixture.h"

namespace {

class InterfaceTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        window = Window1();
    }

    /// Visibility of the eight swapped controls and the mode button's height, as one comparable text.
    std::string form() const
    {
        // Names of the visible controls in a fixed order, followed by the mode button's height, so
        // both layouts compare as whole strings.
        std::string shown;
        for (RectControl* control :
             std::vector<RectControl*>{window->BevelButton2.get(), window->CheckBox2.get(), window->CheckBox3.get(),
                                       window->NewTimeButtonSmall.get(), window->SpeakTheTimeButton.get(),
                                       window->NewTimeButtonLarge.get(), window->SpeakTheTimeButtonLarge.get()})
            if (control->Visible())
                shown += control->Name() + " ";
        return shown + "mode button " + std::to_string(window->BevelButton1->Height());
    }

    Ref<class Window1> window;
};

// The two expected texts: the less complex layout shows the two large buttons and a 38-high mode
// button, and the other shows the small controls and an 18-high button.
const std::string kLessComplex = "NewTimeButtonLarge SpeakTheTimeButtonLarge mode button 38";
const std::string kMoreComplex = "BevelButton2 CheckBox2 CheckBox3 NewTimeButtonSmall SpeakTheTimeButton mode button 18";

TEST_F(InterfaceTest, ChangeInterfaceSwapsTheControls)
{
    EXPECT_EQ(form(), kMoreComplex) << "as the layout creates them";
    struct Case {
        bool lessComplex;
        const std::string& form;
    } cases[] = {{true, kLessComplex}, {true, kLessComplex}, {false, kMoreComplex}, {false, kMoreComplex},
                 {true, kLessComplex}};
    const int left = window->BevelButton1->Left(), top = window->BevelButton1->Top();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lessComplex ? "less complex" : "more complex");
        window->ChangeInterface(c.lessComplex);
        EXPECT_EQ(form(), c.form);
        // Only the mode button's height changes; its position stays put.
        EXPECT_EQ(window->BevelButton1->Left(), left);
        EXPECT_EQ(window->BevelButton1->Top(), top);
        EXPECT_FALSE(window->NewTimeButtonLarge->Enabled()) << "enabled states are the lesson's";
        EXPECT_FALSE(window->HasComplexInterface) << "the flag is the caller's";
    }
}

TEST_F(InterfaceTest, ChangeInterfaceRepaintsTheThreeGroupBoxes)
{
    std::set<std::string> painted;
    // cvs and Canvas1 are hooked as well, so any repaint beyond the three group boxes shows up in
    // the set.
    for (const auto& canvas : {window->Canvas3, window->Canvas4, window->Canvas5, window->cvs, window->Canvas1})
        canvas->OnPaint = [&painted, name = canvas->Name()](Graphics&) { painted.insert(name); };
    for (bool lessComplex : {true, true, false}) {
        SCOPED_TRACE(lessComplex);
        painted.clear();
        window->ChangeInterface(lessComplex);
        window->RunPendingRepaints();
        EXPECT_EQ(painted, (std::set<std::string>{"Canvas3", "Canvas4", "Canvas5"}));
    }
}

TEST_F(InterfaceTest, MenuCommandsSetTheFormTheFlagAndTheMarks)
{
    struct Case {
        const char* item;
        bool flag;
        const std::string& form;
    } cases[] = {{"InterfaceLess", true, kLessComplex}, {"InterfaceMore", false, kMoreComplex},
                 {"InterfaceLess", true, kLessComplex}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Returns true only if a handler is registered for the item and that handler returns true.
        EXPECT_TRUE(window->ChooseMenuItem(c.item)) << "registered, and it returns True";
        EXPECT_EQ(window->HasComplexInterface, c.flag);
        EXPECT_EQ(window->InterfaceLess()->Checked(), c.flag);
        EXPECT_EQ(window->InterfaceMore()->Checked(), !c.flag);
        EXPECT_EQ(form(), c.form);
    }
}

} // namespace
