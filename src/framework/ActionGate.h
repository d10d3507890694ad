#pragma once
// Framework-internal: timer actions, modal boxes and the close request a signal brings never overlap.
// While one runs (a modal box turns a nested event loop), what comes due meanwhile waits for its end.
#include <functional>

/// Marks an action as running for its lifetime.
class ActionScope {
public:
    ActionScope();
    ~ActionScope();
    ActionScope(const ActionScope&) = delete;
    ActionScope& operator=(const ActionScope&) = delete;
};

bool ActionRunning();
/// Runs `work` on the event loop as soon as no action runs; `owner` names it for WithdrawWaiting.
void RunAfterActions(const void* owner, std::function<void()> work);
/// Drops what `owner` left waiting.
void WithdrawWaiting(const void* owner);
