#pragma once
// Framework-internal: the Qt application, on a display or on none.

/// Creates the QApplication for the given arguments (kept for its lifetime). Where no display can be
/// opened, says so in one line on standard error and ends the process with status 1.
void CreateApplicationOrExit(int& argc, char** argv);
