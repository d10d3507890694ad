#include "framework/BinaryStreamDevice.h"

#include <QSaveFile>
#include <algorithm>

BinaryStream::Device::Device(std::unique_ptr<QFileDevice> file) : m_file(std::move(file)) {}

// An unfinished QSaveFile removes its temporary file here, so the target is never touched.
BinaryStream::Device::~Device() = default;

qint64 BinaryStream::Device::read(char* data, qint64 size)
{
    if (!m_file->isReadable())
        return 0;
    return std::max<qint64>(0, m_file->read(data, size));
}

bool BinaryStream::Device::write(const char* data, qint64 size)
{
    return m_file->isWritable() && m_file->write(data, size) == size;
}

qint64 BinaryStream::Device::size() const { return m_file->size(); }

qint64 BinaryStream::Device::pos() const { return m_file->pos(); }

bool BinaryStream::Device::finish(bool keep)
{
    if (auto* save = qobject_cast<QSaveFile*>(m_file.get())) {
        // commit() overlooks a short write while it flushes the buffer (a full disk), so flush first.
        if (!keep || !save->flush())
            save->cancelWriting();
        return save->commit(); // a cancelled file is removed and the old one stays as it was
    }
    const bool flushed = !m_file->isWritable() || m_file->flush();
    m_file->close();
    return keep && flushed && m_file->error() == QFileDevice::NoError;
}
