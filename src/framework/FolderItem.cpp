#include "framework/FolderItem.h"

#include <QBuffer>
#include <QImageReader>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

#include "framework/AtomicSaveFile.h"
#include "framework/BinaryStream.h"
#include "framework/BinaryStreamDevice.h"
#include "framework/Movie.h"
#include "framework/MovieHeader.h"
#include "framework/PaintTarget.h"
#include "framework/Picture.h"
#include "framework/RegularFile.h"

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

// The program's pictures are window-sized; a file many times larger is damaged, and reading it whole on
// every try of the picture's accessor would stall the clock.
constexpr qint64 kLargestPicture = 16 * 1024 * 1024;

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
    std::unique_ptr<AtomicSaveFile> file = AtomicSaveFile::Create(m_path);
    if (!file)
        return nullptr;
    return New<BinaryStream>(std::make_unique<BinaryStream::Device>(std::move(file)));
}

Ref<BinaryStream> FolderItem::OpenAsBinaryFile(bool write) const
{
    // Opening for writing never creates a file that is not there.
    std::unique_ptr<QFile> file = OpenRegularFile(m_path, write);
    if (!file)
        return nullptr;
    return New<BinaryStream>(std::make_unique<BinaryStream::Device>(std::move(file)));
}

Ref<Picture> FolderItem::OpenAsPicture() const
{
    std::unique_ptr<QFile> file = OpenRegularFile(m_path, false);
    if (!file || file->size() > kLargestPicture)
        return nullptr;
    // The format is known by the first bytes, so a damaged file costs only those on each try; the
    // JPEG check needs the whole file.
    if (!QImageReader(file.get()).canRead())
        return nullptr;
    QBuffer buffer;
    buffer.setData(file->readAll());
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
    std::optional<MovieHeader> header = ReadMovieHeader(m_path);
    if (!header)
        return nullptr;
    return New<Movie>(m_path, header->duration, std::move(header->sound));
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
