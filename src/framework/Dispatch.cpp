/*
 * Runs event handlers so that a std::exception they let escape is reported instead of ending the
 * program. Each report is counted in g_counts by failure class and event name. Only the first
 * report of each pair is written, to the set stream if there is one, else to standard error.
 */
#include "framework/Dispatch.h"

#include <iostream>
#include <map>
#include <utility>

#include "framework/RuntimeException.h"

namespace {
std::ostream* g_stream = nullptr;
std::map<std::pair<std::string, std::string>, int> g_counts;

std::string classOf(const std::exception& failure)
{
    if (auto runtime = dynamic_cast<const RuntimeException*>(&failure))
        return runtime->ClassName();
    return "std::exception";
}
}

void RaiseEvent(const std::string& eventName, const std::function<void()>& handler)
{
    if (!handler)
        return;
    try {
        handler();
    } catch (const std::exception& failure) {
        // No failure may end the program from an event: it is reported and the loop goes on.
        UnhandledException(failure, eventName);
    }
}

void UnhandledException(const std::exception& failure, const std::string& eventName)
{
    const std::string failureClass = classOf(failure);
    // operator[] starts a new pair at 0. A timer handler that fails the same way on every tick
    // therefore prints once, and later failures only raise the count.
    int& count = g_counts[{failureClass, eventName}];
    ++count;
    if (count > 1)
        return; // a failing 250 ms tick must not flood the terminal
    std::ostream& out = g_stream ? *g_stream : std::cerr;
    out << "Unhandled " << failureClass << " in " << eventName;
    if (*failure.what())
        out << ": " << failure.what();
    out << std::endl;
}

int UnhandledExceptionCount(const std::string& failureClass, const std::string& eventName)
{
    // Uses find rather than operator[], so asking about a pair never adds it.
    auto it = g_counts.find({failureClass, eventName});
    return it == g_counts.end() ? 0 : it->second;
}

void SetUnhandledExceptionStream(std::ostream* stream) { g_stream = stream; }

void ResetUnhandledExceptions() { g_counts.clear(); }
