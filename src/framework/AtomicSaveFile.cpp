#include "framework/AtomicSaveFile.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/LinkTarget.h"

namespace {
constexpr int kMostLinks = 40; // as the kernel's own limit on links followed in one path

// The file a chain of links ends at, existing or not; empty when the chain does not end.
std::string finalTarget(std::string path)
{
    for (int link = 0; link < kMostLinks; ++link) {
        std::string target = LinkTarget(path);
        if (target.empty())
            return path;
        if (target.front() != '/')
            target = (std::filesystem::path(path).parent_path() / target).string();
        path = std::move(target);
    }
    return {};
}

// A fresh name beside the target, made only by this call (O_EXCL). A new file gets the usual 0666
// less the umask; one that replaces a file is private until it is given that file's permissions.
int createTemporary(const std::string& target, mode_t mode, std::string& name)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    std::uniform_int_distribution<int> pick(0, int(sizeof kLetters) - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + ".";
        for (int i = 0; i < 6; ++i)
            name += kLetters[pick(random)];
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}
}

std::unique_ptr<AtomicSaveFile> AtomicSaveFile::Create(const std::string& path)
{
    const std::string target = finalTarget(path);
    if (target.empty())
        return nullptr;
    struct stat existing {};
    const bool replaces = ::stat(target.c_str(), &existing) == 0;
    std::string temporary;
    const int fd = createTemporary(target, replaces ? 0600 : 0666, temporary);
    if (fd < 0)
        return nullptr;
    std::unique_ptr<AtomicSaveFile> file(new AtomicSaveFile(target, temporary, fd));
    if (!file->m_file.isOpen() || (replaces && ::fchmod(fd, existing.st_mode & 07777) != 0))
        return nullptr; // the destructor removes the temporary file
    return file;
}

AtomicSaveFile::AtomicSaveFile(std::string target, std::string temporary, int fd)
    : m_target(std::move(target)), m_temporary(std::move(temporary))
{
    if (!m_file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
        ::close(fd);
}

AtomicSaveFile::~AtomicSaveFile() { cancel(); }

bool AtomicSaveFile::commit()
{
    if (m_temporary.empty())
        return false;
    // The data reach the disk before the rename, so a crash leaves the old file or the new, never half.
    const bool written = m_file.isOpen() && m_file.flush() && ::fsync(m_file.handle()) == 0;
    m_file.close();
    if (!written || m_file.error() != QFileDevice::NoError || ::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        cancel();
        return false;
    }
    m_temporary.clear();
    return true;
}

void AtomicSaveFile::cancel()
{
    m_file.close();
    if (!m_temporary.empty())
        ::unlink(m_temporary.c_str());
    m_temporary.clear();
}
