#pragma once
// Framework-internal: where the running program's executable is.
#include <string>

/// The path of the running program's executable, byte for byte; empty when the system does not say.
std::string ExecutablePath();
