/*
 * Runs the separate probe program named by HORAVEL_RUNTIME_PROBE in one of its modes and checks
 * how it ends. An exit from inside the event loop must not trigger window destruction or sanitizer
 * reports. A blocked signal must end the process after a grace period with a warning, and a signal
 * the loop accepted must let the probe finish normally.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>

#include <csignal>
#include <string>

#include "support/Watchdog.h"

namespace {
// Holds what one probe run left behind, as read from its QProcess.
struct Ending {
    bool finished = false;
    bool bySignal = false;
    int status = 0; ///< the exit status, or the signal that ended it
    qint64 milliseconds = 0;
    std::string errors;
};

/// Runs the probe program in one of its ways to end and waits for it, up to the watchdog's time.
Ending runProbe(const char* way, int signal = 0)
{
    QProcess probe;
    QElapsedTimer clock;
    clock.start();
    probe.start(QStringLiteral(HORAVEL_RUNTIME_PROBE), {QString::fromLatin1(way), QString::number(signal)});
    Ending ending;
    // waitForFinished returns false on timeout; the probe is then killed and waited for, so the
    // readings below always come from an ended process.
    ending.finished = probe.waitForFinished(kHangMs);
    ending.milliseconds = clock.elapsed();
    if (!ending.finished) {
        probe.kill();
        probe.waitForFinished();
    }
    // Qt reports CrashExit for a process ended by a signal, and exitCode then carries that
    // signal's number.
    ending.bySignal = probe.exitStatus() == QProcess::CrashExit;
    ending.status = probe.exitCode();
    ending.errors = probe.readAllStandardError().toStdString();
    return ending;
}

struct TerminationSignal {
    const char* name;
    int signal;
};

const TerminationSignal kSignals[] = {{"Interrupt", SIGINT}, {"Terminate", SIGTERM}, {"HangUp", SIGHUP}};

class BlockedSignalTest : public testing::TestWithParam<TerminationSignal> {};
}

TEST(RuntimeEndingTest, AnExitFromInsideTheLoopLeavesTheWindowsAlone)
{
    // What Xlib does when the display goes away: exit(1) while a window is open.
    const Ending ending = runProbe("exit-inside-loop");
    ASSERT_TRUE(ending.finished) << "the probe did not end within " << kHangMs / 1000 << " s";
    EXPECT_FALSE(ending.bySignal);
    EXPECT_EQ(ending.status, 1);
    EXPECT_EQ(ending.errors.find("window destroyed"), std::string::npos) << ending.errors;
    EXPECT_EQ(ending.errors.find("Sanitizer"), std::string::npos) << ending.errors;
}

TEST_P(BlockedSignalTest, EndsTheProcessAfterTheGraceTime)
{
    // The signal number is passed to the probe as its second argument.
    const Ending ending = runProbe("block-after-signal", GetParam().signal);
    ASSERT_TRUE(ending.finished) << "the signal was not honoured within " << kHangMs / 1000 << " s";
    EXPECT_TRUE(ending.bySignal);
    EXPECT_EQ(ending.status, GetParam().signal);
    // Taking at least 900 ms shows the process did not die straight off the signal.
    EXPECT_GE(ending.milliseconds, 900) << "the signal first waits for the event loop";
    EXPECT_NE(ending.errors.find("without saving"), std::string::npos) << ending.errors;
}

INSTANTIATE_TEST_SUITE_P(Signals, BlockedSignalTest, testing::ValuesIn(kSignals),
                         [](const testing::TestParamInfo<TerminationSignal>& info) { return info.param.name; });

TEST(RuntimeEndingTest, ASignalTheLoopTookWaitsForTheWindowsBeyondTheGraceTime)
{
    // Exit status 7 comes from the probe itself, showing it ended normally after its windows
    // rather than through the grace-time kill.
    const Ending ending = runProbe("hold-signal", SIGTERM);
    ASSERT_TRUE(ending.finished) << "the probe did not end within " << kHangMs / 1000 << " s";
    EXPECT_FALSE(ending.bySignal) << "ended by signal " << ending.status;
    EXPECT_EQ(ending.status, 7) << ending.errors;
}
