#include "framework/FolderItem.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/BinaryStream.h"
#include "framework/BinaryStreamDevice.h"
#include "framework/Movie.h"
#include "framework/MovieHeader.h"
#include "framework/PaintTarget.h"
#include "framework/Picture.h"

namespace fs = std::filesystem;

namespace {
// "/a/b/" and "/a/b" name the same item; lexically_normal keeps the trailing separator.
fs::path normalized(const std::string& path)
{
    fs::path p = fs::path(path).lexically_normal();
    if (!p.has_filename() && p.has_relative_path())
        p = p.parent_path();
    return p;
}

QString qtPath(const std::string& path) { return QFile::decodeName(path.c_str()); }

// Only a regular file (or a link to one) is opened. The open never waits: a FIFO in the file's place
// would block it until a writer came, before the event loop could take even a signal.
std::unique_ptr<QFile> openRegularFile(const std::string& path, bool write)
{
    const int fd = ::open(path.c_str(), (write ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)
        || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return nullptr;
    }
    auto file = std::make_unique<QFile>(qtPath(path));
    if (!file->open(fd, write ? QIODevice::ReadWrite : QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return file;
}

// What stands at the path (following links) is a regular file, or nothing is there yet.
bool regularOrAbsent(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return errno == ENOENT;
    return S_ISREG(info.st_mode);
}

// Qt decodes a JPEG that was cut short with no more than a warning and fills the rest in grey; a whole
// one has the end-of-image marker after its last scan (scan data never hold either marker).
bool jpegIsWhole(const QByteArray& bytes)
{
    const qsizetype lastScan = bytes.lastIndexOf("\xFF\xDA");
    return lastScan >= 0 && bytes.indexOf("\xFF\xD9", lastScan) >= 0;
}
}

FolderItem::FolderItem(std::string path) : m_path(std::move(path)) {}

std::string FolderItem::Name() const { return normalized(m_path).filename().string(); }

bool FolderItem::Exists() const
{
    std::error_code error;
    return !m_path.empty() && fs::exists(m_path, error);
}

bool FolderItem::Directory() const
{
    std::error_code error;
    return !m_path.empty() && fs::is_directory(m_path, error);
}

Ref<FolderItem> FolderItem::Child(const std::string& name) const
{
    // The name must stay inside this folder: no separators, no way up, no NUL cutting the path short.
    if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string("/\0", 2)) != std::string::npos)
        return nullptr;
    if (!Directory())
        return nullptr;
    return New<FolderItem>((fs::path(m_path) / name).string());
}

Ref<FolderItem> FolderItem::Parent() const
{
    if (m_path.empty())
        return nullptr;
    std::error_code error;
    fs::path absolute = fs::absolute(m_path, error);
    if (error)
        return nullptr;
    absolute = normalized(absolute.string());
    if (absolute == absolute.root_path())
        return nullptr;
    return New<FolderItem>(absolute.parent_path().string());
}

Ref<BinaryStream> FolderItem::CreateBinaryFile(const std::string& /*fileType*/) const
{
    // The new file is renamed over the old one, so a device, FIFO or folder in its place (or at the
    // end of a link) would be replaced by a plain file.
    if (!regularOrAbsent(m_path))
        return nullptr;
    auto file = std::make_unique<QSaveFile>(qtPath(m_path));
    if (!file->open(QIODevice::WriteOnly))
        return nullptr;
    return New<BinaryStream>(std::make_unique<BinaryStream::Device>(std::move(file)));
}

Ref<BinaryStream> FolderItem::OpenAsBinaryFile(bool write) const
{
    // Opening for writing never creates a file that is not there.
    std::unique_ptr<QFile> file = openRegularFile(m_path, write);
    if (!file)
        return nullptr;
    return New<BinaryStream>(std::make_unique<BinaryStream::Device>(std::move(file)));
}

Ref<Picture> FolderItem::OpenAsPicture() const
{
    QFile file(qtPath(m_path));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return nullptr;
    QBuffer buffer;
    buffer.setData(file.readAll());
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (reader.format() == "jpeg" && !jpegIsWhole(buffer.data()))
        return nullptr;
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return nullptr;
    // In place: for opaque pixels this only relabels them, so no second copy of the picture is made.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return New<Picture>(std::make_shared<PaintTarget>(std::move(image)));
}

Ref<Movie> FolderItem::OpenAsMovie() const
{
    const std::optional<double> duration = ReadMovieDuration(m_path);
    if (!duration)
        return nullptr;
    return New<Movie>(m_path, *duration);
}

namespace SpecialFolder {
Ref<FolderItem> Preferences()
{
    // A relative XDG_CONFIG_HOME is invalid and ignored, as the XDG base directory rules say.
    std::string folder;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/')
        folder = config;
    else if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        folder = (fs::path(home) / ".config").string();
    else
        return nullptr;
    // A new account may not have the folder yet; the desktop's preferences folder always exists.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return New<FolderItem>(folder);
}
}
