#pragma once
#include <string>
#include <sys/types.h>

/// Stops the test sound server (SIGSTOP) while it lives, as a machine too busy to run it would, and lets
/// it go on when it ends, whatever the test did meanwhile.
class ServerStall {
public:
    /// Stops the server; on failure `error` says why.
    explicit ServerStall(std::string& error);
    ~ServerStall();
    ServerStall(const ServerStall&) = delete;
    ServerStall& operator=(const ServerStall&) = delete;

    void End();

private:
    pid_t m_pid = 0;
};
