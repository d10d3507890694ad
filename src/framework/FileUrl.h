#pragma once
// Framework-internal: a file's address for Qt's media back end.
#include <QUrl>
#include <string>

/// A file URL that leads to the file at `path`. The back end turns a URL into a QString path and
/// back, which would make a byte that is not UTF-8 into another name; so the part of the path that is
/// not UTF-8 is reached through a descriptor the process keeps open (/proc/self/fd/N).
QUrl FileUrl(const std::string& path);
