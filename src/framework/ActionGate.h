#pragma once
// Framework-internal: timer actions, modal boxes and the close request a signal brings never overlap.
// While one runs, what comes due meanwhile waits for its end; only a repeating timer may run while
// the actions under way are all waiting for a modal box, as it would under any Qt dialog.
#include <functional>

/// Marks an action as running for its lifetime.
class ActionScope {
public:
    ActionScope();
    ~ActionScope();
    ActionScope(const ActionScope&) = delete;
    ActionScope& operator=(const ActionScope&) = delete;
};

/// Marks a modal box's loop for its lifetime: an action of its own, under which the actions already
/// running wait for the box.
class ModalScope {
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    ActionScope m_action;
    int m_outerWaiting;
};

/// An action runs or waits for a modal box: a one-shot timer or a close request waits for its end.
bool ActionRunning();
/// An action runs that is not waiting for a modal box: a repeating timer skips its turn.
bool ActionBusy();
/// Runs `work` on the event loop as soon as no action runs; `owner` names it for WithdrawWaiting.
void RunAfterActions(const void* owner, std::function<void()> work);
/// Drops what `owner` left waiting.
void WithdrawWaiting(const void* owner);
