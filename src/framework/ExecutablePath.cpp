#include "framework/ExecutablePath.h"

#include "framework/LinkTarget.h"

// QCoreApplication::applicationFilePath decodes the path into a QString, and a folder named with a byte
// that is not UTF-8 would no longer be found.
std::string ExecutablePath() { return LinkTarget("/proc/self/exe"); }
