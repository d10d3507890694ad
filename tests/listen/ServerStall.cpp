#include "listen/ServerStall.h"

#include <csignal>
#include <cstdlib>
#include <fstream>

ServerStall::ServerStall(std::string& error)
{
    // The server writes its process id beside its socket, in the runtime folder the tests give it.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::ifstream pidFile(std::string(runtime ? runtime : "") + "/pulse/pid");
    pid_t pid = 0;
    if (!(pidFile >> pid) || pid <= 0 || ::kill(pid, SIGSTOP) != 0) {
        error = "no test sound server to stop (its pid file is $XDG_RUNTIME_DIR/pulse/pid)";
        return;
    }
    m_pid = pid;
}

ServerStall::~ServerStall() { End(); }

void ServerStall::End()
{
    if (m_pid > 0)
        ::kill(m_pid, SIGCONT);
    m_pid = 0;
}
