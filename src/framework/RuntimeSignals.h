#pragma once
// Framework-internal: SIGINT, SIGTERM and SIGHUP become a close request on the event loop.

/// From here a signal waits on the event loop instead of ending the process unsaved; safe to call again.
void InstallSignalHandlers();
/// Puts back the handlers the runtime found and drops a close request still waiting.
void RestoreSignalHandlers();
