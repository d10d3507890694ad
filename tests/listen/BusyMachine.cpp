/*
 * Sets up conditions for listening tests. BusyLoops forks child processes that spin until its
 * destructor kills and reaps them. DefaultSink and SinkPause change the test sound server through
 * pactl for as long as they live and undo the change on destruction.
 */
#include "listen/BusyMachine.h"

#include <QProcess>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// True only when pactl ran and exited with status 0.
bool pactl(const QStringList& arguments) { return QProcess::execute(QStringLiteral("pactl"), arguments) == 0; }

bool setDefaultSink(const std::string& sink)
{
    return pactl({QStringLiteral("set-default-sink"), QString::fromStdString(sink)});
}

bool suspendSink(bool suspend)
{
    return pactl({QStringLiteral("suspend-sink"), QStringLiteral("horavel_test_sink"), QString::number(int(suspend))});
}
}

BusyLoops::BusyLoops(int count)
{
    for (int i = 0; i < count; ++i) {
        const pid_t child = fork();
        if (child == 0) {
            // The volatile counter keeps the endless loop from being optimised away; the child
            // never leaves it.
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

SinkPause::SinkPause(std::string& error)
{
    if (!suspendSink(true))
        error = "pactl could not suspend horavel_test_sink";
}

SinkPause::~SinkPause() { suspendSink(false); }
