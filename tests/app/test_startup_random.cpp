#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/App.h"
#include "app/Startup.h"
#include "clock/Window1.h"
#include "framework/MoviePlayer.h"
#include "framework/Runtime.h"
#include "support/Watchdog.h"

// Every test seeds the random numbers, which would hide a program that never seeds them: the first
// rows are dealt here in fresh processes, each this test program started again for one hidden case.
namespace {
constexpr char kRowsFileVariable[] = "HORAVEL_FIRST_ROWS_FILE";
constexpr int kRowsDealt = 4;

/// The hidden case: the program starts as a fresh process does, asks its first questions and writes
/// the rows dealt.
class DealAsStarted : public testing::Test {
public:
    explicit DealAsStarted(std::string file) : m_file(std::move(file)) {}

    void TestBody() override
    {
        SetExecutableFileForTesting(std::string(HORAVEL_RESOURCES_DIR) + "/../bin/horavel");
        initialize();
        Startup();
        App()->Event_Open();
        auto window = Window1();
        ASSERT_TRUE(window->ChooseMenuItem("DisplayTellTheTime"));
        std::ofstream out(m_file);
        out << window->count;
        for (int question = 2; question <= kRowsDealt; ++question) {
            window->MoviePlayer1->Stop();
            window->MoviePlayer1->playbackEnded(); // the spoken time ends, New Time is offered
            ASSERT_TRUE(window->ChooseMenuItem("TimeNewTime"));
            out << ' ' << window->count;
        }
        window.Reset();
        finalize(); // as main ends: nothing of the program is left for the process's exit
    }

private:
    std::string m_file;
};

const bool g_hiddenCaseRegistered = [] {
    if (const char* file = std::getenv(kRowsFileVariable))
        testing::RegisterTest("StartUpChild", "DealFirstRows", nullptr, nullptr, __FILE__, __LINE__,
                              [path = std::string(file)]() -> testing::Test* { return new DealAsStarted(path); });
    return true;
}();

std::string FirstRowsOfAStartUp(const QTemporaryDir& folder, int run)
{
    const QString rowsFile = folder.filePath(QStringLiteral("rows%1").arg(run));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kRowsFileVariable), rowsFile);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=StartUpChild.DealFirstRows")});
    if (!child.waitForFinished(2 * kHangMs)) {
        ADD_FAILURE() << "the started program did not end within " << 2 * kHangMs / 1000 << " s:\n"
                      << child.readAll().toStdString();
        return {};
    }
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        ADD_FAILURE() << "the started program failed:\n" << child.readAll().toStdString();
        return {};
    }
    std::ifstream in(rowsFile.toStdString());
    std::stringstream rows;
    rows << in.rdbuf();
    return rows.str();
}
}

TEST(StartUpRandom, TwoStartUpsDealDifferentFirstRows)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string first = FirstRowsOfAStartUp(folder, 1);
    const std::string second = FirstRowsOfAStartUp(folder, 2);
    std::istringstream words(first);
    int dealt = 0;
    for (int row; words >> row;)
        ++dealt;
    ASSERT_EQ(dealt, kRowsDealt) << "rows: " << first;
    // Four rows out of 144 each: two seeded start-ups agree by chance about once in 4e8 runs.
    EXPECT_NE(first, second) << "both start-ups dealt " << first;
}
