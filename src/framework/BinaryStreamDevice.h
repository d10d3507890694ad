#pragma once
// Framework-internal: the file behind a BinaryStream, an AtomicSaveFile for a created file, a QFile otherwise.
#include <QFile>
#include <memory>

#include "framework/AtomicSaveFile.h"
#include "framework/BinaryStream.h"

class BinaryStream::Device {
public:
    explicit Device(std::unique_ptr<QFile> file);
    explicit Device(std::unique_ptr<AtomicSaveFile> created);
    ~Device();

    /// The number of bytes read; fewer than asked at the end of the file.
    qint64 read(char* data, qint64 size);
    /// False when the bytes could not all be written.
    bool write(const char* data, qint64 size);
    qint64 size() const;
    qint64 pos() const;
    /// Ends the file. A created file is put in place only when `keep` is true and it was all written;
    /// otherwise it is dropped and the old file stays. Returns whether the data are safely in the file.
    bool finish(bool keep);

private:
    std::unique_ptr<QFile> m_opened;
    std::unique_ptr<AtomicSaveFile> m_created;
    QFile& m_file;
};
