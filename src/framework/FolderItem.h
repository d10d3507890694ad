#pragma once
#include <string>

#include "framework/Ref.h"

class BinaryStream;
class Movie;
class Picture;

/// A file or folder by its path; it may or may not exist.
class FolderItem {
public:
    explicit FolderItem(std::string path);

    const std::string& NativePath() const { return m_path; }
    std::string Name() const;
    bool Exists() const;
    bool Directory() const;

    /// The item of that name inside this folder, whether or not it exists; nothing when this item is
    /// not a folder that can be had, or the name is not a plain file name.
    Ref<FolderItem> Child(const std::string& name) const;
    /// The folder that holds this item; nothing at the root.
    Ref<FolderItem> Parent() const;

    /// A stream that writes a new file here: the data go to a temporary file beside it, and Close
    /// puts it in place in one step. Nothing when the file cannot be created.
    Ref<BinaryStream> CreateBinaryFile(const std::string& fileType) const;
    /// A stream on the existing file (read only, or read and write); nothing when it cannot be opened.
    Ref<BinaryStream> OpenAsBinaryFile(bool write = false) const;
    /// The picture in the file (JPEG or another format Qt reads); nothing on any failure, and for a file
    /// over 16 MB, larger than any picture a window shows.
    Ref<Picture> OpenAsPicture() const;
    /// The movie in the file; nothing unless it is a readable QuickTime/MP4 container.
    Ref<Movie> OpenAsMovie() const;

private:
    std::string m_path;
};

namespace SpecialFolder {
/// The user's preferences folder: $XDG_CONFIG_HOME, else ~/.config.
Ref<FolderItem> Preferences();
}
