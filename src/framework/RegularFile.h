#pragma once
// Framework-internal: opening a file by the bytes of its path, as Linux names it.
#include <QFile>
#include <memory>
#include <string>

/// The regular file (or the one a link leads to) at `path`, open to read, or to read and write; nothing
/// when something else stands there or it cannot be opened. Never creates a file.
std::unique_ptr<QFile> OpenRegularFile(const std::string& path, bool write);
