#pragma once
// Framework-internal: key names as the program writes them, shown as this desktop names the keys.
#include <QString>

#include <string>

/// The text with each key written "Cmd+" or "Cmd-" named "Ctrl+" or "Ctrl-": on Linux Cmd is the Ctrl key.
QString WithDesktopKeys(const std::string& text);
