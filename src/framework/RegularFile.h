#pragma once
// Framework-internal: opening a file by the bytes of its path, as Linux names it.
#include <QFile>
#include <cstdint>
#include <memory>
#include <string>

/// The regular file (or the one a link leads to) at `path`, open to read, or to read and write; nothing
/// when something else stands there or it cannot be opened. Never creates a file.
std::unique_ptr<QFile> OpenRegularFile(const std::string& path, bool write);
/// As OpenRegularFile, to read only, as a descriptor the caller closes; -1 when it cannot be had.
int OpenRegularDescriptor(const std::string& path);
/// Reads `size` bytes at `offset` of an open file; false unless all of them were there.
bool ReadWhole(int fd, std::int64_t offset, void* data, std::int64_t size);
