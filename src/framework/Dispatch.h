#pragma once
#include <exception>
#include <functional>
#include <iosfwd>
#include <string>

/// Runs one event handler; a failure it does not catch goes to UnhandledException and the loop goes on.
void RaiseEvent(const std::string& eventName, const std::function<void()>& handler);

/// The default handling of a failure no code caught: one line on standard error per kind of failure
/// and event; repeats are counted, not printed again.
void UnhandledException(const std::exception& failure, const std::string& eventName);

/// How often the same failure has reached UnhandledException from the same event.
int UnhandledExceptionCount(const std::string& failureClass, const std::string& eventName);

/// Where the reports go (standard error unless a test redirects them); nullptr restores standard error.
void SetUnhandledExceptionStream(std::ostream* stream);

/// Forgets every counted failure (for tests).
void ResetUnhandledExceptions();
