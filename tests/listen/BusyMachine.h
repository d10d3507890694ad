#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

/// Busy loops beside the test, one per core and more, as on a machine a classroom shares; they end with it.
class BusyLoops {
public:
    explicit BusyLoops(int count);
    ~BusyLoops();
    BusyLoops(const BusyLoops&) = delete;
    BusyLoops& operator=(const BusyLoops&) = delete;

private:
    std::vector<pid_t> m_children;
};

/// Makes `sink` the test sound server's default while it lives, then the usual sink again. New streams
/// go to the default sink.
class DefaultSink {
public:
    DefaultSink(const std::string& sink, std::string& error);
    ~DefaultSink();
    DefaultSink(const DefaultSink&) = delete;
    DefaultSink& operator=(const DefaultSink&) = delete;
};

/// Suspends the test sound server's default sink while it lives, as a device that pauses does: the
/// server still answers, but plays nothing.
class SinkPause {
public:
    explicit SinkPause(std::string& error);
    ~SinkPause();
    SinkPause(const SinkPause&) = delete;
    SinkPause& operator=(const SinkPause&) = delete;
};
