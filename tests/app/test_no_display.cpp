/*
 * Starts the built program as a child process in environments with no usable display. It checks
 * that the program ends normally with exit status 1 and writes exactly one line to standard error,
 * a line containing "display". Each case removes DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM from
 * the test's own environment, then sets its own variables on top. Each instance is named after its
 * row.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/Watchdog.h"

namespace {
struct DisplayCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> environment; ///< set on top of one without any display
};

const DisplayCase kCases[] = {
    {"NothingSet", {}},
    {"DisplayWithoutServer", {{"DISPLAY", ":64999"}}},
    {"X11PlatformWithoutDisplay", {{"QT_QPA_PLATFORM", "xcb"}}},
    {"PlatformThatDoesNotExist", {{"QT_QPA_PLATFORM", "nosuchplatform"}}},
};

class NoDisplayTest : public testing::TestWithParam<DisplayCase> {};
}

TEST_P(NoDisplayTest, TheProgramSaysSoInOneLineAndExitsWithStatusOne)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // All three are removed first, so a display of the machine that runs the tests cannot reach a
    // case.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    for (const auto& [name, value] : GetParam().environment)
        environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(HORAVEL_PROGRAM), {});
    // waitForFinished is false on a hang; the program's standard error so far is printed to show
    // where it stopped.
    ASSERT_TRUE(program.waitForFinished(kHangMs))
        << "the program did not end within " << kHangMs / 1000 << " s: " << program.readAllStandardError().toStdString();

    const std::string errors = program.readAllStandardError().toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "ended by signal " << program.exitCode();
    EXPECT_EQ(program.exitCode(), 1);
    // Counting newlines gives the number of lines only because the message is expected to end with
    // one.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find("display"), std::string::npos) << errors;
}

INSTANTIATE_TEST_SUITE_P(Environments, NoDisplayTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DisplayCase>& info) { return info.param.name; });
