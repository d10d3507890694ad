#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <utility>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "framework/FolderItem.h"
#include "framework/Runtime.h"
#include "support/ByteNamedFolder.h"

namespace {
// Set in the copy of this program the test below starts: where that copy writes its own path.
constexpr const char* kReportTo = "HORAVEL_TEST_REPORT_EXECUTABLE_TO";

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}


// The case the copy runs: it writes the path the framework gives for the running program.
class ReportOwnPath : public testing::Test {
public:
    explicit ReportOwnPath(std::string to) : m_to(std::move(to)) {}
    void TestBody() override
    {
        Ref<FolderItem> own = ExecutableFile();
        ASSERT_TRUE(own);
        std::ofstream(m_to, std::ios::binary) << own->NativePath();
    }

private:
    std::string m_to;
};

// Registered only in the copy of this program that the test below starts, so CTest never lists it.
const bool g_reportCaseRegistered = [] {
    if (const char* report = std::getenv(kReportTo))
        testing::RegisterTest("ExecutableFileChild", "ReportsItsPath", nullptr, nullptr, __FILE__, __LINE__,
                              [to = std::string(report)]() -> testing::Test* { return new ReportOwnPath(to); });
    return true;
}();
}

TEST(ExecutableFile, KeepsTheBytesOfAFolderNameThatIsNotUtf8)
{
    // A hard link keeps the program on its file system; /proc/self/exe names the link it was started by.
    ByteNamedFolder dir(HORAVEL_TEST_BINARY_DIR);
    const std::string folder = dir.path() + "/horavel-\xE9t\xE9";
    const std::string program = folder + "/bin-tests";
    const std::string report = dir.path() + "/report";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    char self[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    if (link(self, program.c_str()) != 0)
        GTEST_SKIP() << "the test program cannot be linked into a folder of its build directory";

    // Everything the child needs is made before the fork: between fork and exec only exec is safe.
    std::string reportVariable = std::string(kReportTo) + "=" + report;
    std::vector<char*> environment;
    for (char** variable = environ; *variable; ++variable)
        environment.push_back(*variable);
    environment.push_back(reportVariable.data());
    environment.push_back(nullptr);
    std::string filter = "--gtest_filter=ExecutableFileChild.ReportsItsPath";
    char* const arguments[] = {const_cast<char*>(program.c_str()), filter.data(), nullptr};
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        execve(program.c_str(), arguments, environment.data());
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(ReadAll(report), program);
}
