#include "framework/FileUrl.h"

#include <QString>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <unistd.h>

namespace {
bool isUtf8(const std::string& bytes)
{
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size())).toUtf8().toStdString() == bytes;
}

// One descriptor per folder (or file) for the life of the process: the movies of a program share a
// folder, so there are few, and a player may reopen its source at any time.
int descriptorFor(const std::string& path)
{
    static std::map<std::string, int> opened;
    if (auto it = opened.find(path); it != opened.end())
        return it->second;
    const int fd = ::open(path.c_str(), O_PATH | O_CLOEXEC);
    if (fd >= 0)
        opened.emplace(path, fd);
    return fd;
}
}

QUrl FileUrl(const std::string& path)
{
    std::error_code error;
    const std::string absolute = std::filesystem::absolute(path, error).string();
    if (error || isUtf8(absolute))
        return QUrl::fromLocalFile(QString::fromStdString(error ? path : absolute));
    // The longest tail of whole names that is UTF-8 stays in the URL; the folder before it is held open.
    std::string::size_type split = absolute.size();
    while (split > 0) {
        const std::string::size_type slash = absolute.rfind('/', split - 1);
        if (slash == std::string::npos || !isUtf8(absolute.substr(slash)))
            break;
        split = slash;
    }
    const int fd = descriptorFor(absolute.substr(0, split));
    if (fd < 0)
        return {};
    return QUrl::fromLocalFile(QStringLiteral("/proc/self/fd/%1").arg(fd)
                               + QString::fromStdString(absolute.substr(split)));
}
