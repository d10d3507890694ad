#include "framework/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The open never waits: a FIFO in the file's place would block it until a writer came, before the event
// loop could take even a signal.
int openRegular(const std::string& path, bool write)
{
    const int fd = ::open(path.c_str(), (write ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)
        || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}
}

// The QFile gets the descriptor, not a name: a name would be decoded into a QString, and a byte that is
// not UTF-8 would come back as another file's name.
std::unique_ptr<QFile> OpenRegularFile(const std::string& path, bool write)
{
    const int fd = openRegular(path, write);
    if (fd < 0)
        return nullptr;
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, write ? QIODevice::ReadWrite : QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return file;
}

int OpenRegularDescriptor(const std::string& path) { return openRegular(path, false); }

bool ReadWhole(int fd, std::int64_t offset, void* data, std::int64_t size)
{
    auto* at = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t read = ::pread(fd, at, std::size_t(size), off_t(offset));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return false;
        at += read;
        offset += read;
        size -= read;
    }
    return true;
}
