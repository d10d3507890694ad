#include "listen/BusyMachine.h"

#include <QProcess>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {
bool setDefaultSink(const std::string& sink)
{
    return QProcess::execute(QStringLiteral("pactl"), {QStringLiteral("set-default-sink"), QString::fromStdString(sink)})
        == 0;
}
}

BusyLoops::BusyLoops(int count)
{
    for (int i = 0; i < count; ++i) {
        const pid_t child = fork();
        if (child == 0) {
            for (volatile unsigned spin = 0;; spin = spin + 1) {
            }
        }
        if (child > 0)
            m_children.push_back(child);
    }
}

BusyLoops::~BusyLoops()
{
    for (pid_t child : m_children)
        kill(child, SIGKILL);
    for (pid_t child : m_children)
        waitpid(child, nullptr, 0);
}

DefaultSink::DefaultSink(const std::string& sink, std::string& error)
{
    if (!setDefaultSink(sink))
        error = "pactl could not make " + sink + " the default sink";
}

DefaultSink::~DefaultSink() { setDefaultSink("horavel_test_sink"); }
