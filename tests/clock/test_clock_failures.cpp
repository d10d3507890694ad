#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <sstream>

#include "ClockTest.h"
#include "app/App.h"
#include "framework/Controls.h"
#include "framework/Dispatch.h"
#include "framework/DockItem.h"
#include "framework/PaintTarget.h"
#include "framework/Picture.h"

namespace {

// Every file of the real Resources folder but the one left out.
std::vector<std::string> ResourcesWithout(const std::string& missing)
{
    std::vector<std::string> files;
    for (const QString& name : QDir(QStringLiteral(HORAVEL_RESOURCES_DIR)).entryList(QDir::Files))
        if (name.toStdString() != missing)
            files.push_back(name.toStdString());
    return files;
}

int TickFailures()
{
    return UnhandledExceptionCount("NilObjectException", "Window1.Timer1.Action");
}

struct Missing {
    const char* name;
    const char* file;
    bool roman;
    const char* twentyfourhourAfterFailure; // written before the failing step or not
};

} // namespace

class MissingPictureTest : public ClockTest, public testing::WithParamInterface<Missing> {
protected:
    void SetUp() override
    {
        ClockTest::SetUp();
        m_resources = MakeResourcesCopy(ResourcesWithout(GetParam().file));
        OpenWindow();
        SetUnhandledExceptionStream(&errors);
    }
    void TearDown() override
    {
        SetUnhandledExceptionStream(nullptr);
        ClockTest::TearDown();
    }
    void AddTheFile()
    {
        const QString name = QString::fromLatin1(GetParam().file);
        ASSERT_TRUE(QFile::link(QStringLiteral(HORAVEL_RESOURCES_DIR "/") + name,
                                QString::fromStdString(m_resources) + QLatin1Char('/') + name));
    }

    std::ostringstream errors;

private:
    std::string m_resources;
};

// The failure ends the tick where the picture is needed: all three clocks keep what they showed, it is
// reported once however often it comes, and the picture is drawn once it can be opened.
TEST_P(MissingPictureTest, EndsEachTickUntilThePictureCanBeOpened)
{
    window->IsClock = true;
    SetTime(10, 9, 8);
    Tick();
    const QImage dial = window->cvs->Target().image().copy();
    const QImage digital = window->Canvas1->Target().image().copy();
    const int updates = App()->DockItem().Updates();
    const int failures = TickFailures();

    window->roman = GetParam().roman;
    SetTime(11, 12, 13);
    for (int i = 0; i < 3; ++i)
        Tick();
    EXPECT_EQ(TickFailures(), failures + 3);
    const std::string reported = errors.str();
    EXPECT_EQ(std::count(reported.begin(), reported.end(), '\n'), 1);
    EXPECT_EQ(window->cvs->Target().image(), dial);
    EXPECT_EQ(window->Canvas1->Target().image(), digital);
    EXPECT_EQ(App()->DockItem().Updates(), updates);
    EXPECT_EQ(window->hour, "11");
    EXPECT_EQ(window->second, "13");
    EXPECT_EQ(window->twentyfourhour, GetParam().twentyfourhourAfterFailure);

    AddTheFile();
    Tick();
    EXPECT_EQ(TickFailures(), failures + 3);
    EXPECT_NE(window->cvs->Target().image(), dial);
    EXPECT_NE(window->Canvas1->Target().image(), digital);
    EXPECT_EQ(App()->DockItem().Updates(), updates + 1);
}

INSTANTIATE_TEST_SUITE_P(Clock, MissingPictureTest,
                         testing::Values(Missing{"RomanDial", "alarmclock2.jpg", true, "10"},
                                         Missing{"Digi", "Digi.jpg", false, "11"}),
                         [](const testing::TestParamInfo<Missing>& info) { return std::string(info.param.name); });

class MissingDockPictureTest : public ClockTest, public testing::WithParamInterface<Missing> {
protected:
    void SetUp() override
    {
        ClockTest::SetUp();
        MakeResourcesCopy(ResourcesWithout(GetParam().file));
        OpenWindow();
    }
};

// A dock picture that cannot be had is left out; the hands are drawn and the tile shown all the same.
TEST_P(MissingDockPictureTest, IsLeftOutAndTheRestDrawn)
{
    window->IsClock = true;
    SetTime(10, 9, 8);
    Tick();
    EXPECT_EQ(TickFailures(), 0);
    EXPECT_EQ(App()->DockItem().Updates(), 1);
    const QImage& icon = App()->DockItem().IconPicture()->Target().image();
    EXPECT_EQ(icon.pixelColor(64, 64), QColor(Qt::black));
    // Without the mask the whole tile shows; without the dial the masked tile is the new picture's white.
    const bool maskMissing = std::string(GetParam().file) == "alarmclock128mask.jpg";
    EXPECT_EQ(icon.pixelColor(2, 2), maskMissing ? QColor(Qt::white) : QColor(Qt::transparent));
    if (!maskMissing) {
        EXPECT_EQ(icon.pixelColor(20, 64), QColor(Qt::white));
    }
}

INSTANTIATE_TEST_SUITE_P(Clock, MissingDockPictureTest,
                         testing::Values(Missing{"Dial", "alarmclock128.jpg", false, ""},
                                         Missing{"Mask", "alarmclock128mask.jpg", false, ""}),
                         [](const testing::TestParamInfo<Missing>& info) { return std::string(info.param.name); });

using MissingBackdropTest = ClockTest;

// The one layout with a backdrop, without its picture: the window's white shows and nothing fails.
TEST_F(MissingBackdropTest, AtHalfSizeWithoutTheDigitalDisplayTheWhiteShows)
{
    MakeResourcesCopy(ResourcesWithout("backimage.jpg"));
    OpenWindow();
    std::ostringstream errors;
    SetUnhandledExceptionStream(&errors);
    window->percent = 50;
    window->displayDigital = false;
    window->ResizeWindow(50, false);
    window->Refresh();
    window->RunPendingRepaints();
    EXPECT_EQ(window->Target().image().pixelColor(5, 5).alpha(), 0);
    window->IsClock = true;
    SetTime(10, 9, 8);
    Tick();
    EXPECT_EQ(window->cvs->Target().image().pixelColor(375 / 2, 375 / 2).alpha(), 255) << "the clock is drawn";
    EXPECT_EQ(TickFailures(), 0);
    EXPECT_EQ(errors.str(), "");
    SetUnhandledExceptionStream(nullptr);
}
