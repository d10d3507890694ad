/*
 * Opens the main clock window under the program fixture and checks the state its open event
 * leaves: menu checks, size and transparency, and the time and question tables it fills. One test
 * loads a fake Carbon library through the library search path, so it can record the window calls
 * that are made only where that library is offered. Another test turns the resources folder into a
 * file so that opening fails part way.
 */
#include <gtest/gtest.h>

#include "FakeCarbon.h"
#include "support/ProgramFixture.h"
#include "app/MenuBar1.h"
#include "clock/Window1.h"
#include "framework/Dispatch.h"
#include "framework/FolderItem.h"
#include "framework/Runtime.h"
#include "framework/System.h"
#include "media/Assets.h"

namespace {
class Window1OpenTest : public ProgramFixture {
protected:
    // The search path is cleared so that a fake library set by one test is not found by the next.
    void TearDown() override
    {
        System::SetLibrarySearchPath("");
        ProgramFixture::TearDown();
    }
};
}

TEST_F(Window1OpenTest, StateAfterOpen)
{
    auto window = Window1();
    EXPECT_TRUE(window->IsClock);
    auto view = window->ViewMenu();
    EXPECT_TRUE(view->Item(0)->Checked());
    EXPECT_FALSE(view->Item(1)->Checked());
    EXPECT_FALSE(view->Item(2)->Checked());
    EXPECT_TRUE(window->DisplayTimeofDayTOD()->Checked());
    EXPECT_FALSE(window->DisplayTellTheTime()->Checked());
    EXPECT_EQ(window->BevelButton2->MenuValue(), 2);
    EXPECT_EQ(window->BevelButton2->Caption(), "Size");
    EXPECT_EQ(window->TransparencyLevel(), 255);
    EXPECT_EQ(window->percent, 0) << "no preference is read here";
    EXPECT_EQ(window->count3, 255);
    EXPECT_EQ(window->HoursMinutes[143][0], "12");
    EXPECT_EQ(window->QuestionArray[5], TryToTellTheTime());
    EXPECT_EQ(Window1(), window) << "one window for the run";
}

TEST_F(Window1OpenTest, ContentBorderGoesThroughTheLibraryWhereItIsOffered)
{
    FakeCarbonCalls* calls = nullptr;
    {
        // Without the library (this machine) the step is skipped and the rest runs.
        auto window = Window1();
        EXPECT_FALSE(System::IsFunctionAvailable("HIWindowSetContentBorderThickness", "Carbon"));
        EXPECT_FALSE(window->QuestionArray[0].IsNil());
    }
    // The runtime is reset so that the next Window1() opens a new window rather than returning the
    // one opened above.
    ResetRuntimeForTesting();
    System::SetLibrarySearchPath(HORAVEL_FAKE_CARBON_DIR);
    // The fake library exports FakeCarbonRecord, which returns its record of calls; zeroing it
    // makes the counts below come only from this open.
    calls = reinterpret_cast<FakeCarbonCalls* (*)()>(System::FunctionAddress("FakeCarbonRecord", "Carbon"))();
    *calls = {};
    auto window = Window1();
    EXPECT_EQ(calls->borderCalls, 1);
    EXPECT_EQ(calls->border[0], 0.0f);
    EXPECT_EQ(calls->border[1], 0.0f);
    EXPECT_EQ(calls->border[2], 55.0f);
    EXPECT_EQ(calls->border[3], 0.0f);
    EXPECT_EQ(calls->borderWindow, window->SystemWindowReference());
    EXPECT_EQ(calls->attributeCalls, 1);
    EXPECT_EQ(calls->setAttributes, 4096u);
    EXPECT_EQ(calls->clearAttributes, 0u);
    EXPECT_EQ(calls->attributeWindow, window->SystemWindowReference());
    EXPECT_FALSE(window->QuestionArray[5].IsNil()) << "the tables still follow";
}

TEST_F(Window1OpenTest, NilObjectFailureEndsOpenAndIsReportedOnce)
{
    // What the menu bar and the controls open is had first; then the Resources "folder" becomes a
    // plain file, so the first spoken time's file item lookup gives nothing.
    MenuBar1();
    // Opening these first means their assets are already had before the resources folder is
    // replaced, so only the window's own lookups fail.
    for (auto accessor : {TellingTheTimeIsFun, PressTheNewWordButton, learnTime, pressthespeakthetimebutton})
        accessor();
    Digi();
    UseResourcesFolder(std::string(HORAVEL_RESOURCES_DIR) + "/learnTime.mov");
    auto window = Window1();
    EXPECT_EQ(UnhandledExceptionCount("NilObjectException", "Window1.Open"), 1);
    EXPECT_EQ(window->HoursMinutes[0][0], "1") << "row 0 was written before its movie failed";
    EXPECT_TRUE(window->HoursMinutes[1][0].empty()) << "the event ended at entry 0";
    EXPECT_TRUE(window->QuestionArray[0].IsNil());
    EXPECT_TRUE(window->IsClock);
}
