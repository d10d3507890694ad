#pragma once
// Framework-internal: a file written under a temporary name beside its target and renamed over it.
#include <QFile>
#include <memory>
#include <string>

/// Works on the bytes of the path, as Linux names files; QSaveFile would take a decoded QString, and a
/// byte that is not UTF-8 would send the data to another name.
class AtomicSaveFile {
public:
    /// A new file for `path`; nothing when its temporary file cannot be made. A link at `path` stays,
    /// and the file it leads to is replaced.
    static std::unique_ptr<AtomicSaveFile> Create(const std::string& path);
    ~AtomicSaveFile();
    AtomicSaveFile(const AtomicSaveFile&) = delete;
    AtomicSaveFile& operator=(const AtomicSaveFile&) = delete;

    /// The temporary file, open for writing.
    QFile& file() { return m_file; }
    /// Writes out and syncs the data, then puts the file in place; on any failure the temporary file
    /// is removed and the old file stays as it was.
    bool commit();
    /// Drops the data; the old file stays as it was.
    void cancel();

private:
    AtomicSaveFile(std::string target, std::string temporary, int fd);

    std::string m_target;
    std::string m_temporary;
    QFile m_file;
};
